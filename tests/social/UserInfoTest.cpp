/*
 * Drives the profile popup as a player would and checks it from three sides: what the screen
 * shows, what is sent to the server and what the controller remembers. Payload builders play the
 * server's replies, and request matchers describe what the popup should send. The fixture opens
 * the popup for the player or for somebody else and empties the request list, so that a later
 * check sees only what the test itself caused. Replies are pushed by hand, so a test decides
 * whether one comes early, late or cut short.
 */
#include "network/wire/Md5.h"
#include "tests/social/SocialTest.h"

namespace {

// A test names just the fields it cares about and leaves the rest at these defaults. The avatar -1
// matches none of the items, whose ids start at 100, and the last two fields are counts of
// generated records.
struct Profile {
  std::string displayName = "Tôi";
  std::string gender = "Nam";
  std::string status = "Vui";
  int avatarId = -1;
  int statistics = 0;
  int items = 0;
};

/// Item i has the id 100 + i and expires on "day i".
Payload withItems(Payload fields, int count) {
  // The count must equal the number of records that follow. A count of 2 is followed by 100, 2,
  // "day 0 12:00:00" and 101, 2, "day 1 12:00:00".
  fields.i8(count);
  for (int i = 0; i < count; ++i) fields.i16(100 + i).i8(2).text("day " + std::to_string(i) + " 12:00:00");
  return fields;
}

// The order of the calls is the wire order, so a field cannot be moved on its own. The fixed
// values are looked for later: 7000 appears as "7.000" and 12 as "Level: 12". Record i holds 10 +
// i, 20 + i, 30 + i and 40 + i, so a number on the screen tells both its column and its record.
Payload payloadOf(const Profile& profile) {
  Payload fields;
  fields.text("me").i64(7000).text(profile.displayName).text(profile.gender).text("01/02/1990").text("");
  fields.text(profile.status).text("").text("").text("0901").i16(profile.avatarId).i8(0).i32(12).i8(profile.statistics);
  for (int i = 0; i < profile.statistics; ++i) fields.text("game").i32(10 + i).i32(20 + i).i32(30 + i).i32(40 + i);
  return withItems(fields, profile.items);
}

// The leading 7 is the number of texts after it. The birthday is the one payloadOf sends; the two
// texts after it are the same in each expected save.
auto isSaveOf(const std::string& name, const std::string& gender, const std::string& phone, const std::string& status) {
  Payload texts;
  texts.i16(7).text(name).text(gender).text("01/02/1990").text("Viet Nam").text("305328").text(phone).text(status);
  return IsRequest(Command::UpdateProfile, texts);
}

auto isUseOf(int itemId) { return IsRequest(Command::UseItem, Payload().i8(1).i16(itemId).i8(2)); }

class Profiles : public SocialTest {
 protected:
  // The tap must send exactly these two requests. Only the first is answered here, so the popup
  // has no funds until a test sends some.
  void open(const Profile& profile = {}) {
    player.tap(ProfileButton);
    EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(Command::Profile), IsRequest(SubCommand::Funds)));
    server.sends(Command::Profile, payloadOf(profile));
  }

  // The leaderboard's own requests are thrown away, which lets a test demand an exact list, or an
  // empty one, of what the card sends.
  void openOther(const Payload& detail) {
    player.tap(picture::LeaderboardButton);
    server.takeRequests();
    server.sends(Command::UserDetail, detail);
    player.advance(0.1F);
  }

  float xOf(const std::string& text) const { return player.findText(text).value().where.center().x; }
  float yOf(const std::string& text) const { return player.findText(text).value().where.center().y; }
  // Holds only when a single mark is on the screen and lies less than 50 sideways from the
  // caption. The count is checked before the mark is used, so a missing mark gives false.
  bool isMarked(const std::string& caption) const {
    const auto mark = player.findPicture(picture::ChosenMark);
    return player.countPictures(picture::ChosenMark) == 1 && std::abs(mark->where.center().x - xOf(caption)) < 50;
  }
};

TEST_F(Profiles, AReplyIsAppliedWholeAndOpensOnePopup) {
  // This reply ends after two fields. Nothing of it may be kept, not even the nick that was read
  // without trouble.
  server.sends(Command::Profile, Payload().text("other").i64(5));
  EXPECT_EQ(controller().ownNick(), "me");
  EXPECT_TRUE(inLobby());

  open();
  EXPECT_TRUE(player.sees("Level: 12") && player.sees("7.000"));
  EXPECT_EQ(controller().player.getPassword(), "secret");
  // A second reply while the popup is open must not stack another popup, hence the title is
  // counted.
  server.sends(Command::Profile, payloadOf({.displayName = "Mới"}));
  EXPECT_EQ(count("CÁ NHÂN"), 1);

  player.back();
  EXPECT_TRUE(inLobby());
  open({.displayName = "Khác"});
  EXPECT_TRUE(player.sees("Khác"));
}

TEST_F(Profiles, EditsAreSavedIntoTheRecordAndSent) {
  // Both values need replacing on save: the empty name goes out as the nick "me", and one tap
  // turns the unknown gender into "Nữ".
  open({.displayName = "", .gender = "?"});
  player.tap(picture::GenderButton);
  player.tap(picture::PhoneButton);
  player.type("23");
  player.pressEnter();
  // Typing is added to the old number, but the record keeps "0901" until the save button is
  // tapped.
  EXPECT_EQ(controller().ownInfo().phone, "0901");

  player.tap("Lưu");
  EXPECT_THAT(server.nextRequest(), isSaveOf("me", "Nữ", "090123", "Vui"));
  // The record already holds "0901" + "23" = "090123" before the server has answered.
  EXPECT_EQ(controller().ownInfo().phone, "090123");
  EXPECT_EQ(controller().ownInfo().gender, "Nữ");
  server.sends(Command::UpdateProfile, Payload().text("Đã lưu"));
  EXPECT_TRUE(isTold("Đã lưu"));
}

TEST_F(Profiles, TextsOverTheTypingLimitAreSavedWhole) {
  const std::string name = "Nguyễn Thị Phương Thảo Nguyễn";
  const std::string status =
      "Trăm năm trong cõi người ta, chữ tài chữ mệnh khéo là ghét nhau, trải qua một cuộc bể dâu";
  open({.displayName = name, .status = status});
  player.screenshot("social-profile-long");
  // The name is already past the typing limit, so the extra letter is not taken. The save below
  // must still carry the name uncut.
  fill(name, "x");

  player.tap("Lưu");
  EXPECT_THAT(server.nextRequest(), isSaveOf(name, "Nam", "0901", status));
}

TEST_F(Profiles, ThePencilFollowsItsText) {
  open({.status = "a"});
  // Measures from the pencil's centre to the x of the text. It has to stay near 25 for one letter
  // and for seven, which fails if the pencil keeps its place while the text grows.
  const auto gap = [&](const std::string& text) {
    return player.findText(text).value().where.x - player.findPicture(picture::EditButton).value().where.center().x;
  };
  EXPECT_NEAR(gap("a"), 25, 1);
  player.tap(picture::EditButton);
  player.type("bcdefg");
  player.pressEnter();
  EXPECT_NEAR(gap("abcdefg"), 25, 1);
}

TEST_F(Profiles, ADialogKeepsBackFromThePopup) {
  open();
  server.sends(Command::UpdateProfile, Payload().text("Đã lưu"));
  tick();
  // One step back closes the message alone; a second would be needed for the popup below it.
  player.back();
  EXPECT_FALSE(player.sees("Đã lưu"));
  EXPECT_TRUE(player.sees("CÁ NHÂN"));
}

TEST_F(Profiles, AnotherPlayersCardIsReadOnlyAndAddsAFriend) {
  openOther(detailOf("an"));
  EXPECT_TRUE(player.sees("an"));
  EXPECT_FALSE(player.sees("Tên an") || player.sees("ĐỔI MẬT KHẨU") || player.seesPicture(picture::EditButton));

  // These taps would edit one's own profile. That they do nothing here shows twice: the gender
  // stays, and the friend request is the only one sent.
  player.tap(picture::GenderButton);
  player.tap("Đang vui");
  player.advance(1);
  EXPECT_TRUE(player.sees("Nữ"));
  player.tap("Thêm bạn");
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(Command::Friend, Payload().i8(1).text("an"))));
}

TEST_F(Profiles, StatisticsHideTheLastTwoRecordsAndEndAtTheNinthGame) {
  // Pairs a number of records with the game in the last visible row. The cases cover none, only
  // hidden ones, a single visible row, exactly nine, and far more than nine.
  const std::pair<int, std::string> lastRows[] = {{0, ""}, {2, ""}, {3, "TLĐL"}, {11, "SÂM LỐC"}, {40, "SÂM LỐC"}};
  for (const auto& [records, lastGame] : lastRows) {
    SCOPED_TRACE(records);
    open({.statistics = records});
    player.tap("THÀNH TÍCH");
    for (int i = 0; i < 2; ++i) player.drag({400, 80}, {400, 410});
    player.advance(1);

    // Three records leave 1 row, eleven leave 9, and forty leave 38, cut to 9. The last visible
    // record has the index rows - 1, so its wins are 9 + rows, and 10 + rows belongs to the first
    // record that must stay out of sight.
    const int rows = std::clamp(records - 2, 0, 9);
    EXPECT_FALSE(player.sees("Thắng: " + std::to_string(10 + rows)));
    if (rows > 0) {
      EXPECT_TRUE(player.sees(lastGame));
      for (const auto& [caption, base] : {std::pair{"Thắng: ", 9}, {"Thua: ", 19}, {"Hòa: ", 29}, {"Bỏ cuộc: ", 39}}) {
        EXPECT_TRUE(player.sees(caption + std::to_string(base + rows))) << caption;
      }
    }
    // The next pass opens the popup from the lobby again.
    player.back();
  }
}

TEST_F(Profiles, ASecondTapUsesAnAvatarAndARefusalShowsOnReopening) {
  open({.avatarId = 100, .items = 3});
  player.tap("TÀI SẢN");
  EXPECT_TRUE(isMarked("day 0"));

  player.takeSounds();
  // The first two taps each choose a different item. Only the repeated tap on "day 2" uses one, so
  // a single request for 100 + 2 is expected.
  for (const auto* item : {"day 1", "day 2", "day 2"}) player.tap(item);
  EXPECT_TRUE(player.heard(sound::Click));
  EXPECT_THAT(server.takeRequests(), ElementsAre(isUseOf(102)));
  EXPECT_TRUE(isMarked("day 2"));
  server.sends(Command::UseItem, Payload().i8(3).text("Hết hạn"));
  EXPECT_TRUE(isTold("Hết hạn"));
  // The refusal leaves the mark where the tap put it. Leaving the tab and coming back draws it
  // from the record, which still has avatar 100.
  player.tap(picture::ProfileTab);
  player.tap(picture::OwnedItemsTab);
  EXPECT_TRUE(isMarked("day 0"));

  for (int tap = 0; tap < 2; ++tap) player.tap("day 1");
  // Status 1 accepts the use, and only then does the record take the new avatar, 101.
  server.sends(Command::UseItem, Payload().i8(1));
  EXPECT_EQ(controller().ownInfo().avatarId, 101);
}

TEST_F(Profiles, ScrollingMovesNeitherTheChoiceNorTheMark) {
  open({.avatarId = 100, .items = 30});
  player.tap("TÀI SẢN");
  player.tap("day 1");
  player.drag({690, 260}, {110, 260});
  player.drag({690, 260}, {110, 260});
  EXPECT_FALSE(player.seesPicture(picture::ChosenMark));

  // Each of these taps falls on another item, so none is a second tap. A choice remembered by its
  // place on the screen instead of by item could send a request here.
  for (const auto* item : {"day 8", "day 9", "day 10"}) player.tap(item);
  EXPECT_THAT(server.takeRequests(), IsEmpty());
  for (int i = 0; i < 2; ++i) player.drag({110, 260}, {690, 260});
  player.advance(1);
  EXPECT_TRUE(isMarked("day 0"));
}

TEST_F(Profiles, TheStripsMakeRoomForFundsThatComeLater) {
  // Funds that arrive while no popup is open are dropped, even when they name the player.
  server.sends(SubCommand::Funds, withItems(Payload().text("me"), 1));
  EXPECT_THAT(controller().funds, IsEmpty()) << "no popup is open";
  open({.items = 1});
  player.tap("TÀI SẢN");
  EXPECT_NEAR(yOf("AVATAR"), 177, 1);
  EXPECT_EQ(count("TÀI SẢN"), 1);

  // Funds are looked for after leaving the tab and returning, since that shows it anew.
  const auto reopenWithFundsOf = [&](const std::string& nick) {
    server.sends(SubCommand::Funds, Payload().text(nick).i8(1).i16(5).i8(0).text("soon"));
    player.tap(picture::ProfileTab);
    player.tap(picture::OwnedItemsTab);
  };
  // Funds of another nick must not appear. Those of "me" do, and the avatar strip then moves from
  // 177 to 224 to make room.
  reopenWithFundsOf("an");
  EXPECT_FALSE(player.sees("soon"));
  reopenWithFundsOf("me");
  EXPECT_TRUE(player.sees("soon"));
  EXPECT_NEAR(yOf("AVATAR"), 224, 1);
  EXPECT_NEAR(yOf("TÀI SẢN"), 78, 1);
}

TEST_F(Profiles, AnotherPlayersAvatarsCannotBeUsed) {
  openOther(withItems(Payload().text("an").text("").i64(0).i16(100).i8(0).i32(1).text("").text("").i8(0), 1).i32(0));
  player.tap("TÀI SẢN");
  // Two taps on one item would use it in one's own profile.
  for (int tap = 0; tap < 2; ++tap) player.tap("day 0");
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(Profiles, APasswordChangeNeedsAllThreeFields) {
  open();
  player.tap("ĐỔI MẬT KHẨU");
  player.tap("Đồng ý");
  EXPECT_TRUE(isTold("Vui lòng nhập mật khẩu cũ"));
  fill("Mật khẩu cũ", "old");
  player.pressEnter();
  player.pressEnter();
  EXPECT_TRUE(isTold("Vui lòng nhập mật khẩu mới"));
  fill("Mật khẩu mới", "new");
  player.pressEnter();
  EXPECT_TRUE(isTold("Vui lòng nhập lại mật khẩu mới"));
  EXPECT_THAT(server.takeRequests(), IsEmpty());

  fill("Nhập lại mật khẩu mới", "other");
  // The three texts travel as MD5 digests in the order old, new, repeated. The repetition differs
  // from the new password here and is sent all the same.
  EXPECT_THAT(server.nextRequest(),
              IsRequest(Command::ChangePassword, Payload().text(md5("old")).text(md5("new")).text(md5("other"))));
  EXPECT_FALSE(player.sees("old"));
  player.tap("Huỷ");
  EXPECT_FALSE(player.seesPicture(picture::PasswordDot));
}

}  // namespace
