/*
 * Plays whole sessions of the side games against a server that keeps its own accounts, taking
 * screenshots on the way. An action that needs the server is followed by server.settle(), so that
 * its answer is in before the next step. Each test ends in expectBalanceInLobby, which compares
 * the chips on screen with those the server has stored.
 */
#include "Base/Ui.h"
#include "tests/support/StandInTest.h"

namespace {

/// Plays each game from the lobby, and ends with the balance that the server has.
class StandInSideGames : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    signIn();
    player.advance(40);  // the welcome notice passes
  }

  // The target may be a text, a picture or a point. A failed ASSERT leaves only this helper, and
  // the calling test goes on.
  void tapAndSettle(auto target) {
    player.tap(target);
    ASSERT_TRUE(server.settle());
  }

  // The lobby is dragged to the left first, to bring the emblem into view, and has to come to rest
  // before the tap.
  void openGame(Picture emblem) {
    player.drag({700, 240}, {250, 240});
    player.advance(0.5F);
    player.tap(emblem);
    player.advance(1);
    ASSERT_TRUE(server.settle());
  }

  // The field is found by its hint, so the hint must still be showing.
  void typeInto(std::string_view hint, std::string_view text) {
    player.tap(hint);
    player.type(text);
    player.pressEnter();
  }

  void closeAnswer() {
    player.tap(Point{400, 470});
    tick(2);
  }

  void expectBalanceInLobby() {
    // At most three steps back, so a screen that will not close fails the check below instead of
    // looping forever.
    for (int screen = 0; screen < 3 && !controller().isLobbyCurrent(); ++screen) player.back();
    player.advance(1);
    EXPECT_TRUE(controller().isLobbyCurrent());
    EXPECT_TRUE(player.sees(Util::convertMoney(server.portal().open("an").money)));
  }
};

TEST_F(StandInSideGames, SpinsAreSettled) {
  tapAndSettle(picture::SlotEntry);
  player.screenshot("slot-machine");
  player.tap(picture::SlotHelpButton);
  player.advance(0.5F);
  player.screenshot("slot-paytable");
  tapAndSettle("Đóng");

  player.tap(picture::SlotLinesButton);
  player.advance(0.3F);
  player.drag({135, 70}, {135, 479});
  player.advance(1);
  player.screenshot("slot-line-picker");
  tapAndSettle(Point{135, 82});
  player.screenshot("slot-lines");

  player.tap(picture::SlotBetButton);
  player.type("200");
  player.screenshot("slot-typing");
  player.pressEnter();
  const auto before = controller().ownInfo().money;
  for (int spin = 0; spin < 5; ++spin) {
    player.tap("Quay");
    // The report goes out only when the reels have stopped, so settling earlier would leave it
    // unanswered.
    player.advance(4);
    ASSERT_TRUE(server.settle());
  }
  EXPECT_NE(controller().ownInfo().money, before);
  expectBalanceInLobby();
}

TEST_F(StandInSideGames, AFootballBetShowsOnItsBoardAndInTheHistory) {
  openGame(picture::EmblemFootball);
  EXPECT_FALSE(player.seesPicture(picture::DefaultTeamCrest));
  player.screenshot("football-matches");
  player.press({400, 380});
  // Pulled down but still held, the list only offers to reload; the release is what starts it.
  player.moveTo({400, 200});
  EXPECT_TRUE(player.sees("Thả ra để tải lại ..."));
  player.screenshot("football-pull");
  player.release();
  player.advance(1);

  tapAndSettle("Sao Mai");
  player.tap("3.40");
  typeInto("Nhập số tiền đặt cược", "2500");
  player.screenshot("football-amount");
  tapAndSettle(Point{317, 140});
  closeAnswer();
  // The board is left and opened again, so the amount seen is not what remained from typing it.
  player.back();
  tapAndSettle("Sao Mai");
  EXPECT_TRUE(player.sees("2.500"));
  player.screenshot("football-board");

  tapAndSettle(picture::HelpButton);
  player.screenshot("football-rules");
  player.back();
  player.back();
  tapAndSettle("Lịch sử");
  EXPECT_TRUE(player.sees("3.40 / 2.500"));
  player.screenshot("football-history");

  const auto* list = player.find<TableView>();
  ASSERT_TRUE(list);
  // Swiping to the end makes the list fetch more, and the same list then has to measure 7 rows of
  // 125.
  for (int swipe = 0; swipe < 7; ++swipe) player.drag({400, 50}, {400, 400});
  player.advance(1);
  ASSERT_TRUE(server.settle());
  EXPECT_EQ(list->contentSize().height, 7 * 125) << "the second page";
  expectBalanceInLobby();
}

TEST_F(StandInSideGames, ALotteryBetWaitsInTheHistory) {
  openGame(picture::EmblemLottery);
  player.screenshot("lottery-north");
  tapAndSettle("Lịch sử");
  player.screenshot("lottery-history");
  player.back();

  tapAndSettle("Cược vui");
  typeInto("Nhập số", "68");
  // The kind has to be chosen before the amount, because it changes that field's hint to the one
  // looked for next.
  player.tap("Lô tô");
  typeInto("Nhập điểm", "2");
  player.screenshot("lottery-bet");
  tapAndSettle("Cược vui");
  closeAnswer();
  player.tap("Huỷ");
  tapAndSettle("Lịch sử");
  EXPECT_TRUE(player.sees("68(2đ)") && player.sees("Đang chờ"));
  player.back();

  tapAndSettle("Miền Trung");
  player.screenshot("lottery-central");
  tapAndSettle("Miền Nam");
  player.tap("Chọn ngày");
  player.advance(0.3F);
  // This turns the month wheel back by about one row, which is why the results are then expected
  // to be from May.
  player.drag({400, 160}, {400, 120});
  player.advance(0.5F);
  player.screenshot("lottery-date");
  tapAndSettle("Đồng ý");
  EXPECT_TRUE(player.seesPartOfText("/05/2024"));
  player.screenshot("lottery-south");
  expectBalanceInLobby();
}

}  // namespace
