#pragma once

#include <vector>

#include "lobby/lists/ListRoomLayer.h"
#include "lobby/lists/ListTableLayer.h"
#include "tests/support/ClientTest.h"

/// A player who has chosen Phỏm in a bare lobby, and a scripted server that lists rooms and tables.
class ListsTest : public ClientTest {
 protected:
  struct Row {
    int id = 0;
    int bet = 100;
    int players = 0;
    bool locked = false;
    bool marked = false;
  };

  static constexpr int RoomId = 7;

  void SetUp() override {
    ClientTest::SetUp();
    logIn();
    lobby = show(make<BaseLayer>().tagged(tag::Lobby));
  }

  static Payload roomList(const std::vector<int>& ids) {
    Payload list;
    list.i8(std::ssize(ids));
    for (const int id : ids) list.text("Sảnh").i8(id).i32(3).i16(0).i8(2).i8(5).i32(1).i32(4);
    return list;
  }

  static Payload tableList(const std::vector<Row>& rows) {
    Payload list;
    list.i16(std::ssize(rows)).i8(RoomId);
    for (const auto& row : rows) writeSeats(list, row).i32(-1).i32(row.bet).flag(row.marked);
    return list;
  }

  static Payload refreshedTables(const std::vector<Row>& rows) {
    Payload list;
    list.text("Sảnh mới").i16(std::ssize(rows));
    for (const auto& row : rows) writeSeats(list, row).i32(row.bet).flag(row.marked);
    return list;
  }

  /// Open tables with the ids 101, 102 and so on.
  static std::vector<Row> openTables(int count) {
    std::vector<Row> rows;
    for (int i = 1; i <= count; ++i) rows.push_back({.id = 100 + i});
    return rows;
  }

  void openRooms(const std::vector<int>& ids = {RoomId, 8, 9, 10, 11, 12}) {
    ListRoomLayer::open(GameId::Phom);
    EXPECT_THAT(server.nextRequest(), IsRequest(Command::GameId, Payload().i8(2)));
    server.sends(Command::ListRoom, roomList(ids));
  }

  /// Taps the card of a room that is not selected yet until the request has left.
  void askForRoom(int id) {
    player.tap("Phòng " + std::to_string(id));
    player.tap("Phòng " + std::to_string(id));
    EXPECT_THAT(server.nextRequest(), IsRequest(Command::JoinRoom, Payload().i8(id)));
  }

  void receiveTables(const std::vector<Row>& rows) {
    server.sends(Command::JoinRoom, tableList(rows));
    tick();
  }

  void openTableList(const std::vector<Row>& rows) {
    openRooms();
    askForRoom(RoomId);
    receiveTables(rows);
  }

  void tapPlayNow() { player.tap(Point{398, 40}); }
  bool isLoading() const { return controller().childByTag(tag::Loading) != nullptr; }
  std::vector<support::Request> requestsAfter(float seconds) {
    player.advance(seconds);
    return server.takeRequests();
  }

  Weak<BaseLayer> lobby;

 private:
  static Payload& writeSeats(Payload& list, const Row& row) {
    return list.i16(row.id).i8(4).i8(row.players).flag(row.locked);
  }
};
