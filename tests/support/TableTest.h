#pragma once

#include <string>
#include <vector>

#include "games/CardTable.h"
#include "standin/features/Rooms.h"
#include "standin/tables/Tables.h"
#include "tests/support/ClientTest.h"
#include "tests/support/StandInTest.h"

namespace support {

/// The table that the player is at, as a T. It throws when there is none.
template <class T = CardTable>
T& table() {
  auto* shown = dynamic_cast<T*>(controller().tableLayer.get());
  if (!shown) throw std::logic_error("the player is at no such table");
  return *shown;
}

/// It throws when nobody of that nick is seated.
UserChart& seatOf(std::string_view nick);
/// The bytes of the cards that show face up, anywhere on the table, in rising order.
CardBytes faceUpCards();
/// A point on the visible left part of a card in a row, whether or not it is raised.
Point touchPointOf(const Cards* card);
/// A 16-bit count and the card bytes, after `before`.
Payload withCards(const CardBytes& cards, Payload before = {});

/// A player in a join reply or an arrival. His display name is his nick with a capital.
struct Guest {
  std::string nick;
  int serverSeat = 0;
  std::int64_t money = 100'000;
  bool waiting = false;
};

/// A table as a join reply describes it. By default the view seats are me, an, binh and chi, and I am the master.
struct Seating {
  std::vector<Guest> players{{"me", 0}, {"an", 1}, {"binh", 2}, {"chi", 3}};
  std::string master = "me";
  int minBet = 100;
  int bet = 1000;
  bool solo = false;
  std::string title = "Phòng 1 - Bàn 7";

  Payload reply() const;
};

/// One line of a result message.
struct Outcome {
  std::string nick;
  ResultCode code;
  std::int64_t change;
};

/// The fixture of table tests against a scripted server. The player is "me".
///
///     joinTable(GameId::Phom, {.master = "an"});
///     reportReady({"me", "binh", "chi"});
///     deal(withCards({0, 13, 26}));
///     giveTurnTo("me");
class TableTest : public ClientTest {
 protected:
  static constexpr int TableId = 7;

  /// Logs in if need be, and waits for a seat as after a join request.
  void askForSeat(GameId game = GameId::TienLenMienNam, std::int64_t money = 100'000);
  /// That, and the reply. No request or sound is left over.
  void joinTable(GameId game = GameId::TienLenMienNam, const Seating& seating = {});

  // Each of these sends one message, and steps until the table has acted on it.

  void arrive(const Guest& guest);
  void depart(const std::string& nick, const std::string& master = "me");
  void reportReady(const std::vector<std::string>& nicks, bool ready = true);
  /// An accepted start, followed by the game's own fields.
  void deal(const Payload& fields = {});
  void giveTurnTo(const std::string& nick);
  void announceHand(const std::string& nick, const CardBytes& cards);
  /// In the form of every game but Ba Cây and Bài Cào.
  void finishGame(const std::vector<Outcome>& outcomes);
  void kick();
  void send(Kind kind, const Payload& fields = {});
};

/// The fixture of table tests against the stand-in. The player is "me".
class StandInTableTest : public StandInTest {
 protected:
  using StandInTest::StandInTest;

  /// Logs in, chooses the game and joins the first table of its first room, where three computer players sit and one of
  /// them is the master. `arrange` may change that table first: its players, its bet, or whether a game is running.
  void sitDown(GameId game, const std::function<void(standin::TableListing&)>& arrange = nullptr);
  /// From the table list.
  void backToTheLobby();
  /// The server's side of the table. It throws when the player sits at none.
  standin::Table& serverTable();
};

}  // namespace support

using support::faceUpCards;
using support::Guest;
using support::Seating;
using support::seatOf;
using support::StandInTableTest;
using support::table;
using support::TableTest;
using support::touchPointOf;
using support::withCards;
