/*
 * Invents the rooms and their tables once, at construction, and lists them on request. All games
 * share the same rooms: choosing a game only records it, resets the current room and sends the
 * room list. Joining a room enters it and sends its tables, which a refresh sends again in a
 * shorter form. Ids start at 1 and match positions in the vectors, which is what the lookups rely
 * on.
 */
#include "standin/features/Rooms.h"

#include <algorithm>

namespace standin {
namespace {

constexpr int MinimumBets[] = {100, 500, 1'000, 2'000, 5'000, 10'000};
// The factor 1 is entered twice, so two of the five entries keep the room's minimum bet. The
// highest table bet is 10,000 * 10 = 100,000.
constexpr int BetFactors[] = {1, 1, 2, 5, 10};
constexpr int TablesPerRoom = 20;
constexpr int RoomCapacity = TablesPerRoom * SeatsPerTable;
constexpr int LockedEvery = 7;
constexpr int RoomRefused = -1;

Room inventRoom(int id, int minimumBet, Random& random) {
  // The first table is fixed, not random: it plays for the minimum bet and has exactly one free
  // seat.
  Room room{id, minimumBet, {{.id = 1, .bet = minimumBet, .players = SeatsPerTable - 1}}};
  for (int tableId = 2; tableId <= TablesPerRoom; ++tableId) {
    // With 20 tables, numbers 7 and 14 are locked, each with two players.
    const bool isLocked = tableId % LockedEvery == 0;
    const int players = isLocked ? 2 : random.between(0, SeatsPerTable);
    room.tables.push_back({.id = tableId,
                           .bet = minimumBet * random.pick(BetFactors),
                           .players = players,
                           .password = std::string(isLocked ? TablePassword : ""),
                           .isPlaying = players >= SeatsPerTable - 1});
  }
  return room;
}

int countPlayers(const Room& room) {
  int players = 0;
  for (const auto& table : room.tables) players += table.players;
  return players;
}

// The part of a table row that joining and refreshing share; callers append the bets. The lock
// flag is derived from the password, which itself is not sent.
Writer& writeSeats(Writer& reply, const TableListing& table) {
  return reply.i16(table.id).i8(SeatsPerTable).i8(table.players).flag(!table.password.empty());
}

}  // namespace

TableListing* Room::findTable(int tableId) {
  // Valid only while tables stay in id order without gaps; other ids give null.
  return tableId >= 1 && tableId <= std::ssize(tables) ? &tables[tableId - 1] : nullptr;
}

Rooms::Rooms(Session& session) : session_(session) {
  for (const int bet : MinimumBets) {
    // The id is taken from the size before the push, so it runs from 1 upwards as find() expects.
    rooms_.push_back(inventRoom(static_cast<int>(rooms_.size()) + 1, bet, session.random()));
  }
  session.on(Command::ChooseGame, this, &Rooms::onChooseGame);
  session.on(Command::JoinRoom, this, &Rooms::onJoinRoom);
  session.on(Command::RoomCounters, this, &Rooms::onRoomCounters);
  session.on(Command::RefreshTables, [this](Reader&) { sendTables(); });
}

// The pointer leads into rooms_ and would dangle if a room were added later.
Room* Rooms::find(int roomId) { return roomId >= 1 && roomId <= std::ssize(rooms_) ? &rooms_[roomId - 1] : nullptr; }

void Rooms::onChooseGame(Reader& request) {
  const auto game = static_cast<Game>(request.i8());
  // The byte comes from the client, so a value outside Games is ignored and leaves the state as it
  // was.
  if (std::ranges::find(Games, game, &NamedGame::game) == Games.end()) return;
  game_ = game;
  current_ = 0;

  Writer reply;
  reply.i8(std::ssize(rooms_));
  for (const auto& room : rooms_) {
    reply.text(room.name()).i8(room.id).i32(room.minimumBet).i16(0).i8(0).i8(0);
    reply.i32(countPlayers(room)).i32(RoomCapacity);
  }
  session_.send(Command::RoomList, reply);
}

void Rooms::onJoinRoom(Reader& request) {
  const Room* room = find(request.i8());
  // A refusal puts -1 where a success puts the table count, so the client can tell them apart by
  // the first field.
  if (!room) return session_.send(Command::JoinRoom, Writer().i16(RoomRefused).text("Phòng không tồn tại."));
  enter(*room);

  Writer reply;
  reply.i16(std::ssize(room->tables)).i8(room->id);
  for (const auto& table : room->tables) {
    writeSeats(reply, table).i32(room->minimumBet).i32(table.bet).flag(table.isPlaying);
  }
  session_.send(Command::JoinRoom, reply);
}

void Rooms::onRoomCounters(Reader&) {
  Writer reply;
  reply.i8(std::ssize(rooms_));
  for (const auto& room : rooms_) reply.i8(room.id).i16(countPlayers(room)).i16(RoomCapacity).i8(0);
  session_.send(Command::RoomCounters, reply);
}

void Rooms::sendTables() {
  Writer reply;
  reply.text(current().name()).i16(std::ssize(current().tables));
  // Unlike the rows in onJoinRoom(), these leave out the room's minimum bet.
  for (const auto& table : current().tables) writeSeats(reply, table).i32(table.bet).flag(table.isPlaying);
  session_.send(Command::RefreshTables, reply);
}

}  // namespace standin
