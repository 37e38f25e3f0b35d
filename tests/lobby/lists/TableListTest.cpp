#include "tests/lobby/lists/ListsTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TableList : public ListsTest {
 protected:
  static auto isJoin(int tableId, const std::string& password = "") {
    return IsRequest(Command::JoinTable, Payload().i16(RoomId).i16(tableId).text(password));
  }

  /// Opens a list whose second table is locked, and asks for its password.
  void askPassword() {
    openTableList({{.id = 101}, {.id = 102, .locked = true}});
    player.tap("2");
    player.tap("2");
    ASSERT_TRUE(player.sees("NHẬP MẬT KHẨU"));
  }

  /// Does to the list what a seat at a table does.
  void sitDown() {
    controller().forgetJoinRequests();
    controller().screenId = ScreenId::Table;
    controller().remove(controller().tableScreen);
  }

  void standUp() {
    controller().isJoinRoom = true;
    controller().onUIUpdateTable();
    player.frame();
  }
};

TEST_F(TableList, ATileShowsItsPositionBetSeatsAndMarks) {
  openTableList({{.id = 40, .bet = 1'250'000, .players = 2, .marked = true},
                 {.id = 30, .bet = -5, .players = 9, .locked = true}});

  for (const char* text : {"PHỎM", "2", "1.250.000", "0"}) EXPECT_TRUE(player.sees(text)) << text;
  EXPECT_FALSE(player.sees("40"));
  EXPECT_FALSE(player.sees("Phòng 7"));
  EXPECT_EQ(player.countPictures(picture::ListTableSeat), 2 + 4);
  for (const auto& once : {picture::ListTableStar, picture::ListTableLock, picture::ListTableSelected}) {
    EXPECT_EQ(player.countPictures(once), 1) << once.name;
  }
}

TEST_F(TableList, TheFirstTableNeedsOneTouchAndAnyOtherTwo) {
  openTableList({{.id = 101, .bet = 111}, {.id = 102, .bet = 222}});

  player.tap("111");
  EXPECT_THAT(server.takeRequests(), ElementsAre(isJoin(101)));
  EXPECT_TRUE(isLoading());
  EXPECT_EQ(controller().tableId, 101);
  controller().isSendJoinTable = false;

  player.tap("222");
  EXPECT_THAT(server.takeRequests(), IsEmpty());
  player.tap("222");
  EXPECT_THAT(server.takeRequests(), ElementsAre(isJoin(102)));

  // One touch is swallowed, and the next finds the join unanswered.
  player.tap("222");
  player.tap("222");
  EXPECT_TRUE(player.waitsFor("Mạng của bạn đang gặp vấn đề. Hãy xem lại kết nối của thiết bị"));
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(TableList, ThePasswordGoesAsTypedToTheTableThatAskedForIt) {
  askPassword();
  player.tap("Nhập mật khẩu");
  player.type("Abcdefghijklmnop");
  player.pressEnter();
  server.sends(Command::UpdateRoom, refreshedTables({{.id = 102, .locked = true}, {.id = 103}}));
  EXPECT_TRUE(controller().childByTag(tag::Cover));

  player.tap("Đồng ý");

  EXPECT_THAT(server.nextRequest(), isJoin(102, "Abcdefghijklmno"));
  EXPECT_EQ(controller().current.as<ListTableLayer>(), controller().tableScreen);
  EXPECT_FALSE(controller().childByTag(tag::Cover));
}

TEST_F(TableList, NothingIsSentWhenThePasswordIsNotGivenOrItsTableHasGone) {
  const Callback waysOut[] = {
      [&] { player.tap("Huỷ"); },
      [&] { player.back(); },
      [&] { tapPlayNow(); },
      [&] {
        server.sends(Command::UpdateRoom, refreshedTables({{.id = 101}, {.id = 103, .locked = true}}));
        player.tap("Đồng ý");
      },
  };
  askPassword();
  for (const auto& leave : waysOut) {
    SCOPED_TRACE(&leave - waysOut);
    leave();
    EXPECT_FALSE(player.sees("NHẬP MẬT KHẨU"));
    EXPECT_THAT(requestsAfter(3), IsEmpty());
    player.tap("2");
    ASSERT_TRUE(player.sees("NHẬP MẬT KHẨU"));
  }
}

TEST_F(TableList, ARefreshKeepsTheDistanceFromTheTopAsFarAsItCan) {
  openTableList(openTables(40));
  player.drag({400, 100}, {400, 380});
  player.advance(1);
  const auto place = player.findText("17")->where;

  player.tap(picture::RefreshButton);
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::UpdateRoom));
  server.sends(Command::UpdateRoom, refreshedTables(openTables(60)));
  EXPECT_EQ(player.findText("17")->where, place);
  EXPECT_EQ(controller().currentRoom->name, "Sảnh mới");
  EXPECT_FALSE(isLoading());

  server.sends(Command::UpdateRoom, refreshedTables(openTables(3)));
  EXPECT_TRUE(player.sees("3"));
}

TEST_F(TableList, BackAsksForTheRoomsAndFreesTheList) {
  openTableList(openTables(4));
  const Weak<ListTableLayer> list = controller().tableScreen;

  player.tap(picture::BackButton);

  EXPECT_THAT(requestsAfter(2.1F), ElementsAre(IsRequest(Command::UpdateWaiting), IsRequest(Command::ExitRoom)));
  EXPECT_FALSE(list);
  server.sends(Command::UpdateRoom, refreshedTables(openTables(4)));
  player.tap("Phòng 7");
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::JoinRoom));
}

TEST_F(TableList, BackWithoutARoomListLogsOut) {
  openTableList(openTables(4));
  controller().roomScreen = nullptr;

  player.back();

  EXPECT_THAT(requestsAfter(3.5F), testing::Contains(IsRequest(Command::LogOut)));
  EXPECT_FALSE(controller().tableScreen);
  EXPECT_FALSE(lobby);
}

TEST_F(TableList, BothListsShowTheBalanceThatPlayHasLeft) {
  controller().showChargeAlert = true;
  openTableList(openTables(4));
  controller().changeOwnMoney(500);
  EXPECT_TRUE(player.waitsFor("1.000.500"));

  sitDown();
  controller().changeOwnMoney(-2'000);
  standUp();
  EXPECT_TRUE(player.sees("998.500"));
  EXPECT_TRUE(controller().tableScreen->childByTag(tag::ChargeAlert)->hasActions());

  player.back();
  ASSERT_TRUE(player.waitsFor("Phòng 7"));
  EXPECT_TRUE(player.sees("998.500"));
}

TEST_F(TableList, ASeatEndsThePasswordQuestionAndABackThatWaited) {
  openTableList({{.id = 101}, {.id = 102, .locked = true}});
  player.back();
  player.tap("2");
  player.tap("2");

  sitDown();
  EXPECT_FALSE(player.sees("NHẬP MẬT KHẨU"));
  standUp();

  EXPECT_THAT(requestsAfter(3), IsEmpty());
  EXPECT_EQ(controller().current.as<ListTableLayer>(), controller().tableScreen);
}

TEST_F(TableList, TablesAreOnlyStoredWhileASeatIsOnItsWay) {
  openRooms();
  askForRoom(RoomId);
  controller().directJoin = true;

  receiveTables(openTables(2));
  server.sends(Command::UpdateRoom, refreshedTables(openTables(3)));

  EXPECT_TRUE(player.sees("Phòng 7"));
  EXPECT_EQ(controller().currentRoom->tables.size(), 3U);
}

}  // namespace
