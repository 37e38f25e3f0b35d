#include "tests/support/TableTest.h"

#include <algorithm>
#include <cctype>

#include "controller/Room.h"

namespace support {
namespace {

constexpr int AvatarId = 3;
constexpr int Level = 5;
constexpr Point FirstListedTable{157, 340};

// Appends to the caller's payload in place and returns it for chaining. The order and widths must
// match what the client reads: a join reply has the waiting flag, an arrival does not. An empty
// nick throws at `at(0)`.
Payload& addRecord(Payload& fields, const Guest& guest, bool withWaiting) {
  std::string name = guest.nick;
  name.at(0) = static_cast<char>(std::toupper(name.at(0)));
  fields.text(guest.nick).i8(guest.serverSeat).i64(guest.money).i16(AvatarId).i8(0).i32(Level);
  if (withWaiting) fields.flag(guest.waiting);
  return fields.text(name).i32(0);
}

}  // namespace

UserChart& seatOf(std::string_view nick) {
  UserChart* seat = table().seatOf(nick);
  if (!seat) throw std::logic_error("nobody is seated as " + std::string(nick));
  return *seat;
}

CardBytes faceUpCards() {
  CardBytes bytes;
  for (const Cards* card : table().cardPool.all()) {
    if (card->visible() && card->faceUp()) bytes.push_back(table().cardPool.byteOf(card));
  }
  // Sorting frees the tests from the order in which the pool holds its cards.
  std::ranges::sort(bytes);
  return bytes;
}

Point touchPointOf(const Cards* card) { return card->position() + Point{20, 50}; }

// `before` is a copy, so the caller's payload stays as it was. For {0, 13, 26} this adds the count
// 3 in 16 bits, then the bytes 0, 13 and 26.
Payload withCards(const CardBytes& cards, Payload before) {
  before.i16(std::ssize(cards));
  for (const int card : cards) before.i8(card);
  return before;
}

Payload Seating::reply() const {
  Payload fields;
  fields.flag(true).i32(minBet).i32(bet).text(title).text(master).i8(std::ssize(players));
  for (const Guest& guest : players) addRecord(fields, guest, true);
  return fields.flag(solo);
}

void TableTest::askForSeat(GameId game, std::int64_t money) {
  // `money` counts only when this call does the login; a player who is already past that screen
  // keeps his balance.
  if (controller().screenId == ScreenId::Login) logIn("me", money);
  controller().gameid = game;
  controller().tableId = TableId;
  controller().screenId = ScreenId::TableList;
  controller().isPlayGame = controller().isSendJoinTable = true;
  if (!controller().currentRoom) controller().currentRoom = std::make_shared<Room>();
}

void TableTest::joinTable(GameId game, const Seating& seating) {
  const auto own = std::ranges::find(seating.players, "me", &Guest::nick);
  // "me" must be among the players, as his money is also the balance to log in with. A failure
  // here ends only this method, not the test that called it.
  ASSERT_NE(own, seating.players.end());
  askForSeat(game, own->money);
  send(Command::JoinTable, seating.reply());
  ASSERT_TRUE(controller().tableLayer);
  server.takeRequests();
  player.takeSounds();
}

void TableTest::send(Kind kind, const Payload& fields) {
  server.sends(kind, fields);
  player.frame();
}

void TableTest::arrive(const Guest& guest) {
  Payload fields;
  send(Command::UserJoinTable, addRecord(fields.i16(TableId), guest, false));
}

void TableTest::depart(const std::string& nick, const std::string& master) {
  send(Command::ExitTable, Payload().i16(TableId).text(master).text(nick));
}

void TableTest::reportReady(const std::vector<std::string>& nicks, bool ready) {
  Payload fields;
  fields.i16(TableId).i8(std::ssize(nicks));
  for (const auto& nick : nicks) fields.text(nick).flag(ready);
  send(Command::Ready, fields);
}

void TableTest::deal(const Payload& fields) { send(Command::StartGame, Payload().i8(1).raw(fields.bytes())); }

void TableTest::giveTurnTo(const std::string& nick) { send(Command::SetTurn, Payload().text(nick)); }

void TableTest::announceHand(const std::string& nick, const CardBytes& cards) {
  send(Command::AllCardsAtFinish, withCards(cards, Payload().text(nick)));
}

void TableTest::finishGame(const std::vector<Outcome>& outcomes) {
  Payload fields;
  fields.i8(std::ssize(outcomes));
  for (const auto& [nick, code, change] : outcomes) fields.text(nick).i8(static_cast<int>(code)).i64(change);
  send(Command::FinishGame, fields);
}

void TableTest::kick() { send(Command::Kick, Payload().i8(1)); }

void StandInTableTest::sitDown(GameId game, const std::function<void(standin::TableListing&)>& arrange) {
  // openTableList would sign in by itself, but takes no nick, so "me" has to be signed in before
  // it.
  if (!controller().mainScreen) signIn("me");
  ASSERT_NO_FATAL_FAILURE(openTableList(game));
  if (arrange) arrange(server.session().feature<standin::Rooms>().all().front().tables.front());
  player.tap(FirstListedTable);
  ASSERT_TRUE(player.advanceUntil([] { return controller().tableLayer != nullptr; }));
  player.frame();
}

void StandInTableTest::backToTheLobby() {
  tick();
  player.back();
  ASSERT_TRUE(player.advanceUntil([] { return !controller().tableScreen; }));
  // The replies to the first Back have to arrive before the second is pressed.
  ASSERT_TRUE(server.settle());
  player.back();
  ASSERT_TRUE(player.advanceUntil([] { return controller().isLobbyCurrent(); }));
  ASSERT_TRUE(server.settle());
}

standin::Table& StandInTableTest::serverTable() {
  standin::Table* seated = server.session().feature<standin::Tables>().table();
  if (!seated) throw std::logic_error("the server has the player at no table");
  return *seated;
}

}  // namespace support
