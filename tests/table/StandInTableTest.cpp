#include "controller/RunTextLayer.h"
#include "lobby/lists/ListTableLayer.h"
#include "tests/support/TableTest.h"

namespace {

class AtTheStandIn : public StandInTableTest {
 protected:
  /// From the table list.
  void backToTheLobby() {
    tick();
    player.back();
    ASSERT_TRUE(player.advanceUntil([] { return !controller().tableScreen; }));
    ASSERT_TRUE(server.settle());
    player.back();
    ASSERT_TRUE(player.advanceUntil([] { return controller().isLobbyCurrent(); }));
    ASSERT_TRUE(server.settle());
  }
};

TEST_F(AtTheStandIn, AFullTableShowsTheServersPlayers) {
  sitDown(GameId::TienLenMienNam);
  ASSERT_TRUE(player.advanceUntil([] { return !controller().runTextLayer->visible(); }, 60));
  player.advance(1);

  ASSERT_EQ(table().seated().size(), 4U);
  for (const UserChart* seat : table().seated()) {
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
    ASSERT_NO_FATAL_FAILURE(sitDown(game));
    player.back();
    player.tap("Đồng ý");
    ASSERT_TRUE(server.settle());
    EXPECT_FALSE(controller().tableLayer);
    ASSERT_TRUE(controller().current.as<ListTableLayer>());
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
  EXPECT_FALSE(controller().NapXuScreen || player.sees("Bạn muốn rời bàn chơi?"));
  player.tap("Sẵn sàng");
  EXPECT_TRUE(player.advanceUntil([] { return seatOf("me").ready; }));
}

/// A table that ends while something of it is open.
class OpenAtTheEnd : public AtTheStandIn, public testing::WithParamInterface<std::vector<Point>> {
 protected:
  void SetUp() override {
    AtTheStandIn::SetUp();
    sitDown(GameId::Phom, [](standin::TableListing& listing) { listing.players = 0; });
    for (const Point tap : GetParam()) {
      player.advance(0.5F);
      player.tap(tap);
    }
    player.advance(0.5F);
  }

  void expectAWorkingLobby() {
    EXPECT_THAT(controller().dialogStack, testing::IsEmpty());
    ASSERT_NO_FATAL_FAILURE(sitDown(GameId::Xam));
    player.back();
    EXPECT_TRUE(player.sees("Bạn muốn rời bàn chơi?"));
  }
};

TEST_P(OpenAtTheEnd, AKickLeavesAWorkingLobby) {
  server.session().send(standin::Command::Kick, Payload().i8(1));
  server.session().feature<standin::Rooms>().sendTables();
  ASSERT_TRUE(player.advanceUntil([] { return !controller().tableLayer; }));
  player.advance(0.5F);
  player.tap("Đóng");
  backToTheLobby();
  expectAWorkingLobby();
}

TEST_P(OpenAtTheEnd, ALogOutLeavesAWorkingLobby) {
  controller().logOut();
  ASSERT_TRUE(player.advanceUntil([] { return controller().screenId == ScreenId::Login; }));
  player.advance(0.5F);
  EXPECT_FALSE(controller().tableLayer);
  expectAWorkingLobby();
}

constexpr Point Back{35, 440}, Chat{556, 440}, TopUp{692, 440}, TableMenu{760, 440}, PasswordRow{700, 280};

INSTANTIATE_TEST_SUITE_P(Table, OpenAtTheEnd,
                         testing::Values(std::vector{Back}, std::vector{Chat}, std::vector{TopUp},
                                         std::vector{TableMenu}, std::vector{TableMenu, PasswordRow}));

}  // namespace
