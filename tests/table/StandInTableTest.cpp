#include "tests/support/TableTest.h"

namespace {

using AtTheStandIn = StandInTableTest;

TEST_F(AtTheStandIn, AFullTableShowsTheServersPlayers) {
  sitDown(GameId::TienLenMienNam);
  player.advance(2);

  ASSERT_EQ(table().seated().size(), 4U);
  for (const UserChart* seat : table().seated()) {
    const standin::Account& account = *serverTable().seat(seat->serverSeat).account;
    EXPECT_EQ(seat->nick, account.nick);
    EXPECT_EQ(seat->money, account.money);
    EXPECT_EQ(seat->master, seat->serverSeat == serverTable().masterSeat());
  }
  player.screenshot("table-full");
}

}  // namespace
