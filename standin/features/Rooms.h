#pragma once

#include <string>
#include <vector>

#include "standin/Session.h"

namespace standin {

constexpr int SeatsPerTable = 4;
/// Opens every table that the list shows as locked.
constexpr std::string_view TablePassword = "1234";

/// A row of a room's table list.
struct TableListing {
  /// Its place in the list, counted from 1, which is also how the client labels it.
  int id = 0;
  int bet = 0;
  int players = 0;
  /// Empty for an open table.
  std::string password;
  bool isPlaying = false;
};

/// A room of the chosen game.
struct Room {
  int id = 0;
  int minimumBet = 0;
  std::vector<TableListing> tables;

  std::string name() const { return "Phòng " + std::to_string(id); }
  /// Null when the room has no such table.
  TableListing* findTable(int tableId);
};

/// The way from the lobby down to a table list: the chosen game, its rooms and their tables.
class Rooms : public Feature {
 public:
  explicit Rooms(Session& session);

  Game game() const { return game_; }
  /// Never empty; the cheapest room comes first. A room's first table is open and has three players.
  std::vector<Room>& all() { return rooms_; }
  /// Null when there is no such room.
  Room* find(int roomId);
  /// The room entered last, or the first.
  Room& current() { return rooms_[current_]; }
  void enter(const Room& room) { current_ = room.id - 1; }

  /// Sends the current room's tables as a refresh, which also takes the client from a table back to the list.
  void sendTables();

 private:
  void onChooseGame(Reader& request);
  void onJoinRoom(Reader& request);
  void onRoomCounters(Reader& request);

  Session& session_;
  Game game_ = Game::TienLenMienNam;
  std::vector<Room> rooms_;
  int current_ = 0;
};

}  // namespace standin
