#include "tests/lobby/lists/ListsTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using RoomList = ListsTest;

TEST_F(RoomList, OneTouchSelectsAndASecondEntersOnce) {
  openRooms();
  EXPECT_TRUE(player.sees("PHỎM"));
  EXPECT_TRUE(player.seesPicture(picture::EmblemPhom));
  EXPECT_FALSE(lobby->visible());
  EXPECT_FALSE(isLoading());

  player.tap("Phòng 9");
  EXPECT_TRUE(player.heard(sound::Click));
  EXPECT_TRUE(player.seesPicture(picture::RoomPurpleSelected));
  player.tap("Phòng 8");
  EXPECT_TRUE(player.seesPicture(picture::RoomBlueSelected));
  EXPECT_FALSE(player.seesPicture(picture::RoomPurpleSelected));
  EXPECT_THAT(requestsAfter(1), IsEmpty());

  for (const char* card : {"Phòng 8", "Phòng 8", "Phòng 7"}) player.tap(card);
  EXPECT_THAT(requestsAfter(1), ElementsAre(IsRequest(Command::JoinRoom, Payload().i8(8))));
  EXPECT_TRUE(isLoading());
  EXPECT_EQ(controller().selectedRoomIndex, 1);

  // Until the server speaks, the next touch is swallowed.
  player.tap("Phòng 8");
  EXPECT_THAT(requestsAfter(1), IsEmpty());
  player.tap("Phòng 8");
  EXPECT_THAT(requestsAfter(1), ElementsAre(IsRequest(Command::JoinRoom)));
}

TEST_F(RoomList, ARefusedEntryShowsNoTextAndLeavesTheListAlive) {
  openRooms();
  askForRoom(RoomId);
  server.sends(Command::JoinRoom, Payload().i16(-2).text("Phòng đầy"));
  tick();
  EXPECT_FALSE(player.sees("Phòng đầy"));
  EXPECT_FALSE(isLoading());

  player.tap(picture::RefreshButton);
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::UpdateWaiting));
  server.sends(Command::UpdateWaiting, Payload().i8(2).i8(99).i16(1).i16(1).i8(1).i8(8).i16(30).i16(80).i8(6));
  const auto room = controller().roomScreen->getRoomById(8);
  EXPECT_THAT((std::array{room->count1, room->count2, room->updateByte}), ElementsAre(30, 80, 6));

  player.tap("Phòng 7");
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::JoinRoom, Payload().i8(7)));
}

TEST_F(RoomList, ARoomThatGoesDuringTheDelayIsNotEnteredAndLocksNothing) {
  openRooms();
  player.tap("Phòng 9");
  player.tap("Phòng 9");
  controller().roomScreen->setRooms({Room{}});
  EXPECT_THAT(requestsAfter(1), IsEmpty());

  askForRoom(0);
}

TEST_F(RoomList, BackLeavesTheGameEvenWhileARoomIsBeingEntered) {
  const auto before = engine::Counted::liveCount();
  for (const bool byKey : {true, false}) {
    openRooms();
    player.tap("Phòng 7");
    player.tap("Phòng 7");
    byKey ? player.back() : player.tap(picture::BackButton);

    EXPECT_THAT(requestsAfter(1), ElementsAre(IsRequest(Command::ExitRoom), IsRequest(Command::LeaveGame)));
    EXPECT_TRUE(lobby->showing());
    EXPECT_TRUE(controller().isLobbyCurrent());
    EXPECT_EQ(controller().screenId, ScreenId::Lobby);
    EXPECT_EQ(engine::Counted::liveCount(), before);
  }
}

TEST_F(RoomList, ListsThatAreLateOrCutShortChangeNothing) {
  openRooms();
  server.sends(Command::ListRoom, Payload().i8(2).text("Sảnh").i8(1));
  server.sends(Command::JoinRoom, tableList(openTables(2)));
  server.sends(Command::UpdateRoom, refreshedTables(openTables(2)));
  EXPECT_TRUE(player.sees("Phòng 7"));

  askForRoom(RoomId);
  server.sends(Command::ListRoom, roomList({1}));
  server.sends(Command::JoinRoom, Payload().i16(3).i8(RoomId).i16(1));
  EXPECT_TRUE(player.sees("Phòng 7"));
  EXPECT_FALSE(controller().tableScreen);
}

TEST_F(RoomList, TheStripComesBackWhereItWasUnlessItHasShrunk) {
  openRooms();
  player.drag({770, 240}, {10, 240});
  player.advance(1);
  const auto place = player.findText("Phòng 11")->where;
  askForRoom(11);
  receiveTables({});
  player.back();
  ASSERT_TRUE(player.waitsFor("Phòng 11"));
  EXPECT_EQ(player.findText("Phòng 11")->where, place);

  server.sends(Command::ListRoom, roomList({1, 2}));
  EXPECT_TRUE(player.sees("Phòng 1"));
}

TEST_F(RoomList, PlayNowIsAskedOnceAndWaitsForItsSeat) {
  openRooms();
  tapPlayNow();
  tapPlayNow();
  EXPECT_THAT(requestsAfter(1), ElementsAre(IsRequest(SubCommand::PlayNow)));
  EXPECT_TRUE(player.sees("Mạng của bạn đang gặp vấn đề. Hãy xem lại kết nối của thiết bị"));
  player.tap("Đóng");
  server.sends(SubCommand::PlayNow, Payload().flag(false));
  tick();

  // The second room is not in the list.
  for (const int roomId : {8, 55}) {
    tapPlayNow();
    EXPECT_THAT(server.nextRequest(), IsRequest(SubCommand::PlayNow));
    server.sends(SubCommand::PlayNow, Payload().flag(true).i32(roomId).i32(12).i64(500));

    const auto& room = controller().currentRoom;
    ASSERT_TRUE(room && room->currentTable);
    EXPECT_EQ(room->roomId, roomId);
    EXPECT_EQ(room == controller().roomScreen->getRoomById(roomId), roomId == 8);
    EXPECT_EQ(room->currentTable->bet, 500);
    EXPECT_EQ(controller().tableId, 12);
    EXPECT_TRUE(controller().directJoin);
  }
}

TEST_F(RoomList, ASeatThatComesAfterThePlayerHasLeftIsGivenBack) {
  openRooms();
  tapPlayNow();
  player.back();
  requestsAfter(1);

  server.sends(SubCommand::PlayNow, Payload().flag(true).i32(8).i32(12).i64(500));

  EXPECT_THAT(server.nextRequest(), IsRequest(Command::ExitTable, Payload().i16(12)));
}

}  // namespace
