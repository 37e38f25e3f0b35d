/*
 * Tests the friends screen against scripted replies: the rows, the selection, the chat lines, and
 * the dialogs and popups opened from it. A test usually opens the screen with a list, which
 * selects the first friend, and then acts on that selection. The order of taps matters, because a
 * tap on an unselected row selects it, while a tap on the selected one asks for the profile. Late
 * or repeated replies are sent on purpose, to show that they neither open extra popups nor block
 * later requests.
 */
#include <set>

#include "social/friends/BanBeChatLayer.h"
#include "tests/social/SocialTest.h"

namespace {

constexpr auto NothingToSend = "Bạn chưa có địa chỉ người nhận hoặc chưa có thông tin tin nhắn.";

// One row of the list reply. With an empty name the row shows the nick instead, as "nameless"
// does.
struct Friend {
  std::string nick;
  std::string name{};
  bool online = false;
  int avatarId = 1;
  int socialAccount = 0;
};

class Friends : public SocialTest {
 protected:
  // Must be called from the lobby, since it taps the lobby's button. It consumes the list request,
  // so later checks start from an empty record.
  void open(const std::vector<Friend>& friends) {
    player.tap(picture::FriendsButton);
    EXPECT_THAT(server.nextRequest(), IsRequest(Command::FriendList, Payload().text("me")));
    sendList(friends);
  }

  void sendList(const std::vector<Friend>& friends) {
    Payload list;
    list.i32(std::ssize(friends));
    // The names bind by position and must keep the order of the fields in Friend. The message
    // below has an order of its own.
    for (const auto& [nick, name, online, avatarId, socialAccount] : friends) {
      // The fixed amount gives each row the text "1.234.567", which lets a test count the rows.
      list.text(nick).i8(0).i64(1'234'567).text(name).i16(avatarId).i8(0).text("").flag(online).i32(socialAccount);
    }
    server.sends(Command::FriendList, list);
  }

  // Delivers a chat line as if the nick had written it, whether or not that nick is in the list.
  void says(const std::string& nick, const std::string& line) {
    server.sends(Command::TableChat, Payload().text(nick).text(line).flag(false));
  }

  // Needs a selected friend, because with an empty list the question does not come up.
  void deleteSelected() {
    player.tap(picture::DeleteButton);
    player.tap("Có");
    tick();
  }

  /// The selected friend's name shows twice: in the row and in the header.
  bool isSelected(const std::string& name) const { return count(name) == 2; }
};

TEST_F(Friends, RowsShowShortNamesAndTheFirstIsSelected) {
  // Names of up to 12 bytes stay whole. "thirteen byte" has 13 and keeps 12 before the dots. In
  // "Nguyễn Thị Thảo" the first 11 bytes end after "Th" and the next letter takes three, so the
  // cut falls before it rather than inside it.
  open({{"a", "twelve bytes", true}, {"b", "thirteen byte"}, {"c", "Nguyễn Thị Thảo"}, {"nameless"}});

  EXPECT_TRUE(isSelected("twelve bytes"));
  for (const auto* name : {"thirteen byt...", "Nguyễn Th...", "nameless"}) EXPECT_EQ(count(name), 1) << name;
  EXPECT_EQ(count("1.234.567"), 4);
  EXPECT_EQ(player.countPictures(picture::OnlineDot), 1);
  EXPECT_EQ(player.countPictures(picture::OfflineDot), 3);
  EXPECT_EQ(controller().childByTag(tag::Loading), nullptr);
}

TEST_F(Friends, OnlyASocialAccountWithoutAnAvatarShowsItsOwnPicture) {
  open({{.nick = "plain", .avatarId = -1},
        {.nick = "chosen", .avatarId = 0, .socialAccount = 1},
        {.nick = "a/b", .avatarId = -1, .socialAccount = 1}});

  const auto asked = [this] {
    // The set removes repeats, so a picture asked for twice does not fail the comparison.
    const auto addresses = http.requested();
    return std::set(addresses.begin(), addresses.end());
  };
  // "chosen" has a social account but also avatar 0, so it gets the ordinary picture. For "a/b",
  // with avatar -1 and an account, the nick goes into the address with its slash escaped as %2F.
  const std::vector<std::string> wanted{"http://pictures.test/avatar/-1.png", "http://pictures.test/avatar/0.png",
                                        "https://pictures.invalid/a%2Fb/picture?type=large&width=200&height=200"};
  // Requests may be spread over several frames, so the test waits for the last address before it
  // compares the whole set.
  player.advanceUntil([&] { return asked().contains(wanted.back()); });
  EXPECT_THAT(asked(), testing::UnorderedElementsAreArray(wanted));
}

TEST_F(Friends, WithoutFriendsNothingIsDeletedOrSent) {
  open({});
  player.screenshot("social-friends-empty");

  player.tap(picture::DeleteButton);
  EXPECT_FALSE(player.sees("Bạn có muốn xóa không?"));
  fill("Message", "hi");
  EXPECT_TRUE(isTold(NothingToSend));
  // A refused message stays in the field instead of being lost.
  EXPECT_TRUE(player.sees("hi"));
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(Friends, TheMarkStaysWithItsFriendInALongList) {
  std::vector<Friend> friends;
  for (int i = 0; i < 200; ++i) friends.push_back({"f" + std::to_string(i)});
  open(friends);
  player.tap("f1");

  // Scrolls the selected row out of view. No row that is now visible may carry its glow.
  player.drag({660, 80}, {660, 380});
  EXPECT_FALSE(player.seesPicture(picture::FriendRowGlow));
  player.tap("f6");
  EXPECT_TRUE(isSelected("f6"));
  EXPECT_EQ(player.countPictures(picture::FriendRowGlow), 1);
  // Both taps fell on unselected rows, and selecting a friend asks the server for nothing.
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(Friends, ASecondTapAsksOnceAndOpensOnePopup) {
  open({{"an"}, {"binh"}});

  // The first tap selects, the second asks for the profile and the funds, and the third adds
  // nothing while the reply is outstanding.
  for (int tap = 0; tap < 3; ++tap) player.tap("binh");
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(Command::UserDetail, Payload().text("binh")),
                                                 IsRequest(SubCommand::Funds, Payload().text("binh"))));
  server.sends(Command::UserDetail, detailOf("binh"));
  // A second reply must not open another popup beside the first.
  server.sends(Command::UserDetail, detailOf("an"));
  EXPECT_EQ(count("CÁ NHÂN"), 1);
  EXPECT_TRUE(player.sees("binh"));

  // A weak pointer does not keep the popup alive, so it can show that closing really frees it.
  const Weak<BaseLayer> popup = controller().current.get();
  player.back();
  player.tap("binh");
  EXPECT_FALSE(popup) << "a closed popup is freed";
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::UserDetail));
}

TEST_F(Friends, AProfileThatComesTooLateBlocksNoOther) {
  open({{"an"}});
  player.tap("an");
  // Leaves for the mail box while the profile is still on its way.
  player.tap(picture::MailButton);
  server.sends(Command::UserDetail, detailOf("an"));
  EXPECT_FALSE(player.sees("CÁ NHÂN")) << "the mail box has taken over";
  player.back();
  // Clears the requests of the first round, so that the next check proves a fresh one.
  server.takeRequests();

  player.tap("an");
  EXPECT_THAT(server.takeRequests(), Contains(IsRequest(Command::UserDetail)));
  player.back();
  // This time the reply arrives in the lobby, and must not open a popup there.
  server.sends(Command::UserDetail, detailOf("an"));
  EXPECT_TRUE(inLobby());

  // The abandoned request must not count as pending on a new visit.
  open({{"an"}});
  player.tap("an");
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::UserDetail));
}

TEST_F(Friends, EachFriendHasTheirOwnLines) {
  open({{"an"}, {"binh"}});
  player.tap(picture::SendButton);
  EXPECT_TRUE(isTold(NothingToSend));

  fill("Message", "chao");
  // The message goes to "an", who was selected by the opening of the list.
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::SendMail, Payload().text("me").text("an").text("chao")));
  // A line for an unselected friend is kept until that friend is selected, while one from a
  // stranger is not shown here.
  says("binh", "Bình đây");
  says("stranger", "Ai đó");
  EXPECT_EQ(count("chao"), 1) << "in the panel, and no longer in the field";
  EXPECT_FALSE(player.sees("Bình đây") || player.sees("Ai đó"));

  player.tap("binh");
  EXPECT_TRUE(player.sees("Bình đây"));
  EXPECT_FALSE(player.sees("chao"));
  player.tap("an");
  EXPECT_TRUE(player.sees("chao"));
}

TEST_F(Friends, LongLinesWrapAndTheNewestStaysInView) {
  open({{"an"}});
  // There is no space to break at, so the text has to wrap inside a word to keep the width of 500.
  const std::string longLine(300, 'm');
  says("an", longLine);
  const auto wrapped = player.findText(longLine)->node->size();
  EXPECT_EQ(wrapped.width, 500);
  // The scrolled content is as high as the wrapped text plus a margin of 10.
  EXPECT_EQ(player.find<BanBeChatLayer>()->contentSize().height, wrapped.height + 10);

  // Twelve more lines push the long one out of view, which shows that the panel follows the
  // newest.
  for (int i = 0; i < 12; ++i) says("an", "line " + std::to_string(i));
  EXPECT_TRUE(player.sees("line 11"));
  EXPECT_FALSE(player.sees(longLine));
}

TEST_F(Friends, ADeletedFriendGoesAtOnceWithTheirLines) {
  open({{"an"}, {"binh"}});
  player.tap("binh");
  says("binh", "Tạm biệt");
  player.tap(picture::DeleteButton);
  player.tap("Không");
  tick();
  EXPECT_THAT(server.takeRequests(), IsEmpty());

  deleteSelected();
  // The leading 0 stands for a removal, and adding a friend sends 1. The row and the lines vanish
  // without waiting for an answer.
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::Friend, Payload().i8(0).text("binh")));
  EXPECT_FALSE(player.sees("binh") || player.sees("Tạm biệt"));
  EXPECT_TRUE(isSelected("an"));

  deleteSelected();
  EXPECT_EQ(count("BẠN BÈ"), 2);
}

TEST_F(Friends, ANewListResetsTheHeaderAndTheLines) {
  open({{"an"}, {"binh"}});
  player.tap("binh");
  says("binh", "Chào");

  // The new list lacks the selected friend, so the selection falls to its first entry and the old
  // lines go.
  sendList({{"chi"}});
  EXPECT_TRUE(isSelected("chi"));
  EXPECT_FALSE(player.sees("Chào"));
}

TEST_F(Friends, AListThatComesDuringTheQuestionDoesNotChangeWhoIsDeleted) {
  open({{"an"}});
  player.tap(picture::DeleteButton);
  // The new list puts "chi" first, where the selection would fall, yet the question was asked
  // about "an" and the answer must still apply to "an".
  sendList({{"chi"}, {"an"}});
  player.tap("Có");
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::Friend, Payload().i8(0).text("an")));
}

TEST_F(Friends, TheAddDialogSendsWhatWasTyped) {
  open({});
  player.tap(picture::AddFriendButton);
  // One character more than is sent: the name is cut to 30.
  fill("Nhập tên bạn bè", std::string(31, 'x'));
  player.tap("Đồng ý");
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::Friend, Payload().i8(1).text(std::string(30, 'x'))));

  player.tap(picture::AddFriendButton);
  player.tap("Đồng ý");
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::Friend, Payload().i8(1).text("")));
}

TEST_F(Friends, TheAddDialogIsLeftWithoutARequest) {
  open({});
  const std::function<void()> waysOut[] = {[&] { player.tap("Huỷ"); },
                                           [&] {
                                             player.tap(Point{400, 420});
                                           },
                                           [&] { player.back(); }};
  for (const auto& leave : waysOut) {
    player.tap(picture::AddFriendButton);
    tick();
    ASSERT_TRUE(player.sees("KẾT BẠN"));
    leave();
    EXPECT_FALSE(player.sees("KẾT BẠN"));
  }
  EXPECT_TRUE(player.sees("BẠN BÈ"));
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(Friends, AnswersAreWordedForThePlayer) {
  // For a friend answer the first byte tells adding (1) from removal (0) and the second tells
  // success. A mail answer has just the success byte. On success the text is a nick to be put into
  // a sentence, on failure it is the message itself.
  const std::tuple<Command, Payload, std::string> answers[] = {
      {Command::Friend, Payload().i8(1).i8(1).text("an"), "Đã thêm an vào danh sách bạn."},
      {Command::Friend, Payload().i8(0).i8(1).text("an"), "Đã xóa an khỏi danh sách."},
      {Command::Friend, Payload().i8(1).i8(0).text("Không có nick này"), "Không có nick này"},
      {Command::SendMail, Payload().i8(1).text("an"), "Đã gửi tin đến an"},
      {Command::SendMail, Payload().i8(0).text("Hộp thư đầy"), "Hộp thư đầy"},
  };
  for (const auto& [command, fields, text] : answers) {
    server.sends(command, fields);
    EXPECT_TRUE(isTold(text)) << text;
  }
  // A kind other than 0 or 1 is passed over without a dialog.
  server.sends(Command::Friend, Payload().i8(2).i8(1).text("an"));
  EXPECT_FALSE(controller().isOkDialogShown());
}

TEST_F(Friends, TheMailAndTransferButtonsAddressTheSelectedFriend) {
  controller().hasUnreadMail = true;
  open({{"an", "An"}});
  // Counted first, since the dot may show in more than one place. Opening the mail box takes away
  // one.
  const int badges = player.countPictures(picture::UnreadDot);

  player.tap(picture::TransferButton);
  // The row shows "An", so the lower-case text proves that the dialog was given the nick.
  EXPECT_TRUE(player.sees("an"));
  player.back();
  tick();

  player.tap(picture::MailButton);
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::Inbox));
  EXPECT_TRUE(player.sees("an"));
  player.back();
  EXPECT_FALSE(player.sees("HỘP THƯ"));
  EXPECT_TRUE(player.sees("BẠN BÈ"));
  EXPECT_EQ(player.countPictures(picture::UnreadDot), badges - 1);
}

}  // namespace
