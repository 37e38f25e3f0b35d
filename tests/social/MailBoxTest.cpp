/*
 * Exercises the mail box with scripted lists: cut texts, unread marks, replies, deletion and the
 * tabs. Opening it selects the first mail and shows its text, while a touch is needed to mark it
 * as read. Replies, transfers and deletions act on the selected mail, so the tests tap a row
 * before them when they need another one. Some tests use mails that are already read, because an
 * unread one would add a request to those being checked.
 */
#include "tests/social/SocialTest.h"
#include "tests/support/Contrast.h"

namespace {

struct Mail {
  int id;
  std::string sender;
  std::string content;
  bool read = false;
};

// The caller writes the count beforehand, because the inbox sends it as an i8 and the sent mail as
// an i32.
Payload withMails(Payload list, const std::vector<Mail>& mails) {
  for (const auto& mail : mails) list.i32(mail.id).text(mail.sender).text("15/06").text(mail.content).flag(mail.read);
  return list;
}

class MailBox : public SocialTest {
 protected:
  void open(const std::vector<Mail>& mails) {
    player.tap(picture::MailButton);
    EXPECT_THAT(server.nextRequest(), IsRequest(Command::Inbox));
    server.sends(Command::Inbox, withMails(Payload().i8(std::ssize(mails)), mails));
  }

  // Rows add the quotes and dots even to a text that was not cut: short becomes "short..." in
  // quotes.
  static std::string preview(const std::string& start) { return "\"" + start + "...\""; }
  // Throws if the text is not on screen or does not belong to a label, so a test stops there
  // instead of using a bad reference.
  Label& labelOf(const std::string& text) { return dynamic_cast<Label&>(*player.findText(text).value().node); }
  bool looksNew(const std::string& start) { return labelOf(preview(start)).color() != color::White; }

  /// How well a text stands out from the row just right of it.
  double contrastOfText(const std::string& text) {
    // The sampled point lies 30 to the right of the text at half its height, and has to show bare
    // row for the result to mean anything.
    const auto where = player.findText(text).value().where;
    return support::contrast(labelOf(text).color(), player.colorAt({where.right() + 30, where.y + where.height / 2}));
  }
  // With a red of 200, green and blue must both be below 100.
  static bool isRed(Color color) { return color.r > 2 * color.g && color.r > 2 * color.b; }
};

TEST_F(MailBox, RowsCutSendersAndPreviewsAtWholeCharacters) {
  // A sender keeps 15 bytes and a preview 20. In the last preview 19 bytes come before a
  // three-byte letter, so the cut falls at 19 to keep the letter from being split.
  open({
      {1, "x", "short"},
      {2, "fifteen.letters", "twenty-one characters"},
      {3, "sixteen..letters", "nineteen charactersở"},
  });

  for (const auto& text : {preview("short"), preview("twenty-one character"), preview("nineteen characters"),
                           std::string("fifteen.letters"), std::string("sixteen..letter...")}) {
    EXPECT_TRUE(player.sees(text)) << text;
  }
}

TEST_F(MailBox, ATouchMarksAnUnreadMailOnce) {
  open({{7, "an", "one"}, {8, "binh", "two"}, {9, "chi", "three", true}});
  // The first mail is shown in full at once, yet still looks new because nobody has touched it.
  EXPECT_TRUE(player.sees("one"));
  EXPECT_TRUE(looksNew("one"));

  // The second tap on "one" and the later one on "two" send nothing, nor does "three", which
  // arrived as read.
  for (const auto* start : {"one", "one", "two", "three", "two"}) player.tap(preview(start));
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(Command::ReadMail, Payload().i32(7)),
                                                 IsRequest(Command::ReadMail, Payload().i32(8))));
  EXPECT_FALSE(looksNew("one") || looksNew("two"));
  EXPECT_TRUE(player.sees("two"));
}

TEST_F(MailBox, DatesAndUnreadPreviewsAreReadableRedOnTheirRows) {
  constexpr double ReadableContrast = 4.5;
  open({{7, "an", "one"}});
  player.screenshot("social-mail-rows");

  for (const auto& text : {std::string("15/06"), preview("one")}) {
    EXPECT_TRUE(isRed(labelOf(text).color())) << text;
    EXPECT_GE(contrastOfText(text), ReadableContrast) << text;
  }
}

TEST_F(MailBox, TheSenderOfTheSelectedMailGetsTheReplyOrTheChips) {
  // Both mails are already read, so tapping one sends no request ahead of the reply.
  open({{7, "an", "one", true}, {8, "binh", "two", true}});
  player.tap(preview("two"));

  fill("Message", "ok");
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::SendMail, Payload().text("me").text("binh").text("ok")));
  player.tap(picture::TransferButton);
  fill("Số tiền chuyển", "5");
  player.tap("Đồng ý");
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::TransferMoney, Payload().text("binh").i64(5)));
}

TEST_F(MailBox, DeletingMovesOnUntilNothingIsLeft) {
  open({{7, "an", "one", true}, {8, "binh", "two", true}});
  player.tap(preview("two"));

  player.tap(picture::DeleteButton);
  // The last row was deleted, so the selection moves to the one that remains. Deleting a mail asks
  // no question first.
  EXPECT_TRUE(player.sees("one"));
  player.tap(picture::DeleteButton);
  EXPECT_FALSE(player.sees("one") || player.sees("an"));
  player.tap(picture::DeleteButton);
  EXPECT_TRUE(isTold("Chưa có mail nào được chọn!"));
  fill("Message", "ok");
  EXPECT_TRUE(isTold("Bạn chưa có địa chỉ người nhận hoặc chưa có thông tin tin nhắn."));
  // Just the two real deletions reached the server, not the attempts made with nothing selected.
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(Command::DeleteMail, Payload().i32(8)),
                                                 IsRequest(Command::DeleteMail, Payload().i32(7))));
}

TEST_F(MailBox, EachTabAsksForItsListAndOnlyANewMailTakesARecipient) {
  open({});
  // The inbox is already the current tab, so this tap asks for nothing.
  player.tap("HỘP THƯ ĐẾN");
  player.tap("HỘP THƯ ĐI");
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(SubCommand::SentMail)));
  server.sends(SubCommand::SentMail, withMails(Payload().i32(1), {{1, "an", "sent"}}));
  // The mail is sent as unread, but sent mail is not highlighted.
  EXPECT_FALSE(looksNew("sent"));

  player.tap("TẠO MỚI");
  EXPECT_FALSE(player.sees("sent"));
  fill("Nhâp tên người nhận", "chi");
  fill("Message", "hi");
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::SendMail, Payload().text("me").text("chi").text("hi")));

  player.tap("HỘP THƯ ĐẾN");
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::Inbox));
  player.tap("chi");
  // Gives a keyboard time to appear, so that its absence means something.
  player.advance(1);
  EXPECT_FALSE(player.sees("q")) << "no keyboard";
}

TEST_F(MailBox, FeedbackGoesToTheAdminWhateverListComes) {
  player.tap("Góp ý");
  EXPECT_THAT(server.takeRequests(), IsEmpty());
  // An inbox list that comes in during feedback must not replace the recipient with its sender.
  server.sends(Command::Inbox, withMails(Payload().i8(1), {{1, "an", "one"}}));

  fill("Message", "hay");
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::SendMail, Payload().text("me").text("Admin").text("hay")));
}

TEST_F(MailBox, ALongMailIsClippedAndAShorterListDropsTheSelection) {
  std::string letter;
  for (int i = 0; i < 60; ++i) letter += "Chúc mừng năm mới, vạn sự như ý. ";
  std::vector<Mail> mails{{0, "Ban quản trị trò chơi", letter}};
  // Together with mail 0 this makes 127 mails, the largest count that fits in a signed byte.
  for (int id = 1; id < 127; ++id) mails.push_back({id, "an", "mail " + std::to_string(id)});
  open(mails);
  player.screenshot("social-mail-long");
  // The letter ends with a space, which is left out of the text to look for.
  EXPECT_GE(player.findText(letter.substr(0, letter.size() - 1)).value().where.y, 74);

  player.drag({660, 80}, {660, 380});
  player.tap(preview("mail 5"));
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::ReadMail, Payload().i32(5)));
  // The selected mail was the sixth and the new list has one, so the selection is dropped rather
  // than moved to another mail.
  server.sends(Command::Inbox, withMails(Payload().i8(1), {{1, "an", "one"}}));
  EXPECT_FALSE(player.sees("mail 5") || player.sees("one"));
  player.tap(picture::DeleteButton);
  EXPECT_TRUE(isTold("Chưa có mail nào được chọn!"));
}

}  // namespace
