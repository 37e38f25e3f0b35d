#include "controller/Room.h"
#include "network/wire/SendData.h"
#include "tests/support/StandInTest.h"

namespace {

using Lists = StandInTest;

TEST_F(Lists, APlayerGoesDownToTheTablesAndBackAndLeavesNothingBehind) {
  signIn();
  ASSERT_TRUE(player.advanceUntil([&] { return !player.seesPartOfText("Chào mừng"); }, 60));
  const auto objectsInTheLobby = engine::Counted::liveCount();
  openRoomList();
  player.tap("Phòng 2");
  player.screenshot("lobby-room-list");
  player.tap("Phòng 2");
  ASSERT_TRUE(player.waitsFor("12"));
  player.screenshot("lobby-table-list");

  player.tap("7");
  player.tap("7");
  player.advance(1);
  player.screenshot("lobby-table-password");
  player.tap("Nhập mật khẩu");
  player.type("1234");
  player.screenshot("lobby-table-password-typing");
  player.pressEnter();
  player.tap("Huỷ");

  player.back();
  ASSERT_TRUE(player.waitsFor("Phòng 2"));
  player.back();
  ASSERT_TRUE(server.settle());
  EXPECT_TRUE(controller().isLobbyCurrent());
  EXPECT_EQ(engine::Counted::liveCount(), objectsInTheLobby);
}

TEST_F(Lists, EachGameHasItsTitleAndALogOutLeavesNoList) {
  const std::pair<GameId, const char*> games[] = {
      {GameId::TienLenMienBac, "TIẾN LÊN MIỀN BẮC"},
      {GameId::TienLenMienNam, "TIẾN LÊN ĐẾM LÁ"},
      {GameId::TienLenMienNamThuong, "TIẾN LÊN MIỀN NAM"},
      {GameId::Phom, "PHỎM"},
      {GameId::XiTo, "XÌ TỐ"},
      {GameId::BaCay, "BA CÂY"},
      {GameId::BaiCao, "BÀI CÀO"},
      {GameId::Lieng, "LIÊNG"},
      {GameId::Xam, "SÂM LỐC"},
  };
  for (const auto& [game, title] : games) {
    ASSERT_NO_FATAL_FAILURE(openTableList(game)) << title;
    EXPECT_TRUE(player.sees(title)) << title;

    controller().logOut();
    ASSERT_TRUE(player.waitsFor("Đăng nhập"));
    EXPECT_FALSE(controller().roomScreen || controller().tableScreen);
    player.frame();
  }
}

TEST_F(Lists, ALockedTableSeatsThePlayerOnlyWithItsPassword) {
  openTableList();
  const auto joinWith = [&](std::string_view password) {
    player.tap("7");
    player.tap("Nhập mật khẩu");
    player.type(password);
    player.pressEnter();
    player.tap("Đồng ý");
    player.advance(2);
  };
  player.tap("7");

  joinWith("1111");
  EXPECT_EQ(controller().screenId, ScreenId::TableList);
  player.tap("Đóng");
  tick();

  joinWith("1234");
  EXPECT_EQ(controller().screenId, ScreenId::Table);
  EXPECT_EQ(controller().tableId, 7);
}

TEST_F(Lists, PlayNowSkipsTheTableListWhichIsThereOnTheWayBack) {
  openRoomList();
  player.tap(Point{398, 40});
  player.tap(picture::LobbyTopUpButton);
  ASSERT_TRUE(controller().NapXuScreen);
  ASSERT_TRUE(player.advanceUntil([] { return controller().screenId == ScreenId::Table; }));
  player.frame();
  EXPECT_FALSE(controller().NapXuScreen);

  SendData::onOutTable(controller().tableId);
  ASSERT_TRUE(player.advanceUntil([&] { return player.seesPicture(picture::ListTable); }));
  player.back();
  ASSERT_TRUE(player.waitsFor("Phòng 1"));
  tick();
  player.tap("Phòng 2");
  EXPECT_TRUE(player.seesPicture(picture::RoomBlueSelected));
}

TEST_F(Lists, TheTableListIsStillRefreshedAfterAReconnect) {
  openTableList();
  server.drop();
  ASSERT_TRUE(player.advanceUntil([&] { return server.transport.connects == 2; }));
  ASSERT_TRUE(server.settle());
  controller().currentRoom->tables.clear();

  player.tap(picture::RefreshButton);
  ASSERT_TRUE(server.settle());

  EXPECT_EQ(controller().currentRoom->tables.size(), 20U);
}

}  // namespace
