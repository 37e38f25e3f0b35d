#include "Base/Elements.h"
#include "tests/support/StandInTest.h"

namespace {

/// Plays the screens against the stand-in, from the lobby and back to it.
class StandInSocial : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    signIn();
    // The welcome notice would run across the top of every screenshot.
    ASSERT_TRUE(player.advanceUntil([this] { return !player.seesPartOfText("Chào mừng"); }, 30));
  }

  // A failed assertion in here leaves just this helper, and the test that called it goes on.
  void tap(auto target) {
    player.tap(target);
    ASSERT_TRUE(server.settle());
  }

  // Does not wait for the server, so callers follow it with a step that does, or with more input.
  void fill(const std::string& field, const std::string& text) {
    player.tap(field);
    player.type(text);
    player.pressEnter();
  }

  // Waits for the server before closing the notice, so that replies which belong to the same
  // action are in as well.
  void acknowledge(const std::string& text) {
    ASSERT_TRUE(player.waitsFor(text)) << text;
    ASSERT_TRUE(server.settle());
    tap("Đóng");
  }

  // Gives the server's own record of the player, by reference, so tests can both read and change
  // it.
  standin::Account& account() { return server.portal().open("an"); }
};

TEST_F(StandInSocial, EachScreenIsLeftByItsButtonAndByOneBack) {
  const auto screens = [&] { return player.all<BaseLayer>().size(); };
  // The number of layers must be the same after each visit, which shows that leaving a screen
  // leaves none of its layers behind.
  const auto before = screens();
  const std::function<void()> waysIn[] = {[&] { tap(picture::FriendsButton); }, [&] { tap(picture::MailButton); },
                                          [&] { tap("Góp ý"); }, [&] { tap(picture::LeaderboardButton); },
                                          [&] {
                                            tap(Point{50, 50});
                                          }};
  for (const auto& enter : waysIn) {
    // Each screen is entered twice, once to leave by its button and once by the back key.
    for (const bool byButton : {true, false}) {
      enter();
      ASSERT_FALSE(controller().isLobbyCurrent());
      byButton ? player.tap(picture::BackButton) : player.back();
      ASSERT_TRUE(server.settle());
      ASSERT_TRUE(controller().isLobbyCurrent());
      EXPECT_EQ(screens(), before);
    }
  }
}

TEST_F(StandInSocial, AFriendIsWrittenToPaidViewedAndReplaced) {
  server.portal().find("minhquan")->isOnline = true;
  tap(picture::FriendsButton);
  // No row is tapped first, since the first friend is selected when the list opens.
  fill("Message", "toi nay choi khong?");
  acknowledge("Đã gửi tin đến minhquan");
  EXPECT_TRUE(player.sees(account().inbox.front().text)) << "the friend's answer";
  player.screenshot("social-friends");

  // Noted before the transfer: the balance must fall by exactly the 5000 sent.
  const auto balance = controller().ownInfo().money;
  tap(picture::TransferButton);
  fill("Số tiền chuyển", "5000");
  player.screenshot("social-transfer");
  tap("Đồng ý");
  acknowledge("Đã chuyển 5.000 chip cho Minh Quân.");
  EXPECT_EQ(controller().ownInfo().money, balance - 5000);

  // This friend is already selected, so one tap opens the profile.
  tap("Minh Quân");
  EXPECT_TRUE(player.sees("Chơi vui là chính"));
  player.screenshot("social-profile-other");
  player.back();

  tap(picture::DeleteButton);
  player.screenshot("social-friends-delete");
  tap("Có");
  acknowledge("Đã xóa minhquan khỏi danh sách.");
  tap(picture::AddFriendButton);
  fill("Nhập tên bạn bè", "camtu");
  player.screenshot("social-friends-add");
  tap("Đồng ý");
  acknowledge("Đã thêm camtu vào danh sách bạn.");
  // Brings the rows further down the list into view, where the new friend is expected.
  player.drag({660, 80}, {660, 380});
  EXPECT_TRUE(player.sees("Cẩm Tú"));
}

TEST_F(StandInSocial, GivingNearlyAllAwayBringsTheFreeChipOffer) {
  controller().loginCount = 3;
  tap(picture::TransferButton);
  fill("Người nhận", "baloc");
  // Leaves 1000 chips. The amount is worked out from the current balance, so the test does not
  // depend on the starting money.
  player.type(std::to_string(controller().ownInfo().money - 1000));
  player.pressEnter();
  tap("Đồng ý");
  // Closes the notice about the transfer, after which the offer has to be on screen.
  tap("Đóng");
  EXPECT_TRUE(player.sees("Kiếm chip miễn phí trong velkaro"));
}

TEST_F(StandInSocial, MailIsReadAnsweredAndDeleted) {
  tap(picture::MailButton);
  tap("phuongthao");
  // Reads the flag on the server, which proves that the touch was reported and not just drawn.
  EXPECT_TRUE(account().inbox[1].isRead);
  player.screenshot("social-mail-inbox");
  fill("Message", "cam on nhe");
  acknowledge("Đã gửi tin đến phuongthao");

  tap("HỘP THƯ ĐI");
  // The row adds quotes and dots to the sent text, although it is short enough to fit.
  EXPECT_TRUE(player.sees("\"cam on nhe...\""));
  player.screenshot("social-mail-sent");
  tap(picture::DeleteButton);
  EXPECT_EQ(account().sentMail.size(), 1);
  tap("TẠO MỚI");
  player.screenshot("social-mail-new");
}

TEST_F(StandInSocial, TheOwnProfileIsEditedAndAnAvatarPutInUse) {
  tap(Point{50, 50});
  player.screenshot("social-profile");
  tap("THÀNH TÍCH");
  // The expected number comes from the account's first record, so the test holds for other
  // starting data.
  EXPECT_TRUE(player.sees("Thắng: " + std::to_string(account().records.begin()->second.wins)));
  player.screenshot("social-profile-statistics");
  tap("ĐỔI MẬT KHẨU");
  player.screenshot("social-profile-password");

  tap("TÀI SẢN");
  player.screenshot("social-profile-items");
  for (int i = 0; i < 2; ++i) tap(Point{175, 310});
  EXPECT_EQ(controller().ownInfo().avatarId, 18);

  tap("CÁ NHÂN");
  // The field shows "an" and typing adds to it, so the saved name becomes "anh".
  fill("an", "h");
  tap("Lưu");
  EXPECT_EQ(account().displayName, "anh");
}

TEST_F(StandInSocial, TheLeaderboardsRankThePlayersAndOpenTheirProfiles) {
  // Set before the list is asked for. The amount is beyond 32 bits and serves as the text by which
  // the row is found and tapped.
  server.portal().find("phuongthao")->money = 9'876'543'210;
  tap(picture::LeaderboardButton);
  EXPECT_TRUE(player.sees("9.876.543.210"));
  player.screenshot("social-leaderboard");

  tap("9.876.543.210");
  tap("TÀI SẢN");
  EXPECT_EQ(controller().fundsNick, "phuongthao") << "the funds follow the profile, and must find its popup open";
  tap(picture::BackButton);

  for (const auto* list : {"TOP CAO THỦ", "TOP PHỎM"}) {
    tap(list);
    EXPECT_EQ(player.countPictures(picture::LevelStarIcon), 3) << list;
  }
  player.drag({500, 100}, {500, 320});
  ASSERT_TRUE(server.settle());
  player.screenshot("social-leaderboard-game");
}

// Opens the player's own profile by way of a leaderboard row instead of the lobby, and saves it
// with nothing changed.
TEST_F(StandInSocial, SavingTheOwnProfileFromALeaderboardKeepsTheBirthday) {
  account().money = 9'876'543'210;
  // A copy, so that saving cannot change the value it is compared with.
  const auto birthday = account().birthday;
  // With an empty birthday the comparison would succeed even if saving had wiped it.
  ASSERT_FALSE(birthday.empty());
  tap(picture::LeaderboardButton);
  tap("9.876.543.210");
  tap("Lưu");
  EXPECT_EQ(account().birthday, birthday);
}

}  // namespace
