/*
 * Plays whole visits to a table against a simulated server that keeps its own tables and accounts.
 * The client sits down, and its view is compared with the server's state or it leaves again by the
 * same taps a player would use. Answers take time, so the tests advance until a condition holds or
 * let the server settle before they check.
 */
#include "controller/RunTextLayer.h"
#include "lobby/lists/ListTableLayer.h"
#include "tests/support/TableTest.h"

namespace {

using AtTheStandIn = StandInTableTest;

TEST_F(AtTheStandIn, AFullTableShowsTheServersPlayers) {
  sitDown(GameId::TienLenMienNam);
  ASSERT_TRUE(player.advanceUntil([] { return !controller().runTextLayer->visible(); }, 60));
  player.advance(1);

  ASSERT_EQ(table().seated().size(), 4U);
  for (const UserChart* seat : table().seated()) {
    // The account is looked up by serverSeat, because the order of the client's list need not be
    // the server's.
    const standin::Account& account = *serverTable().seat(seat->serverSeat).account;
    EXPECT_EQ(seat->nick, account.nick);
    EXPECT_EQ(seat->money, account.money);
    EXPECT_EQ(seat->master, seat->serverSeat == serverTable().masterSeat());
  }
  player.screenshot("table-full");
}

TEST_F(AtTheStandIn, EveryGameCanBeJoinedAndLeft) {
  using enum GameId;
  for (const GameId game :
       {TienLenMienNam, TienLenMienBac, TienLenMienNamThuong, Xam, Phom, BaCay, BaiCao, Lieng, XiTo}) {
    SCOPED_TRACE(static_cast<int>(game));
    // An ASSERT inside a helper only returns from that helper; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(sitDown(game));
    player.back();
    player.tap("Đồng ý");
    ASSERT_TRUE(server.settle());
    EXPECT_FALSE(controller().tableLayer);
    ASSERT_TRUE(controller().current.as<ListTableLayer>());
    // The next sitDown has to start from the same place as the first, so each pass ends in the
    // lobby.
    backToTheLobby();
  }
}

TEST_F(AtTheStandIn, TheTopUpScreenGivesTheTableBack) {
  sitDown(GameId::Phom);
  player.tap(picture::TopUpButton);
  tick();
  ASSERT_TRUE(controller().NapXuScreen);
  player.back();
  tick();
  // Back must be used up by the top-up screen. If it also reached the table, the question about
  // leaving would appear.
  EXPECT_FALSE(controller().NapXuScreen || player.sees("Bạn muốn rời bàn chơi?"));
  player.tap("Sẵn sàng");
  // Being ready takes an answer from the server, which shows that the table accepts taps and
  // messages again.
  EXPECT_TRUE(player.advanceUntil([] { return seatOf("me").ready; }));
}

}  // namespace
