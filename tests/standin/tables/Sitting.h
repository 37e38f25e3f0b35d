#pragma once

#include <algorithm>

#include "tests/standin/tables/TableView.h"

namespace standin {

/// A scripted player with a stand-in of his own, who has chosen a game and speaks to it in bytes.
class Sitting {
 public:
  static constexpr const char* Nick = "an";

  explicit Sitting(Game game, std::uint32_t seed = 1) : portal({.seed = seed}), view(game, Nick), game_(game) {
    session.logIn(portal.open(Nick));
    send(Command::ChooseGame, Writer().i8(static_cast<int>(game)));
  }

  /// Sends a request and returns the commands that come back before anybody else acts.
  std::vector<Command> send(Command command, const Writer& fields = {}) {
    const int number = static_cast<int>(command);
    const bool isSub = number > INT8_MAX;
    Writer payload;
    if (isSub) payload.i32(number - SubCommand);
    const std::size_t first = commands.size();
    session.receive(isSub ? static_cast<int>(Command::Family) : number, payload.raw(fields.bytes()).bytes());
    drain();
    return {commands.begin() + first, commands.end()};
  }

  Writer addressed() { return Writer().i16(table().id()); }

  /// Sits down at the first table, which is given that many computer players.
  std::vector<Command> join(int computers = 3) {
    listing().players = computers;
    return send(Command::JoinTable, Writer().i16(1).i16(1).text(""));
  }

  /// Gets ready, or starts as the master, and waits for the deal.
  void deal() {
    if (table().masterSeat() == table().ownSeat()) {
      waitFor([this] { return !table().computerSeats().empty(); });
      send(Command::Start, addressed());
    } else {
      send(Command::Ready, addressed().flag(true));
    }
    waitFor([this] { return view.isPlaying || (table().round() && !table().seat(table().ownSeat()).isReady); });
  }

  /// Waits until the round asks the player for a move, or is over.
  Move awaitMove() {
    waitFor([this] { return round().isOver() || round().simplestMove(table().ownSeat()).kind != Move::Wait; });
    return round().simplestMove(table().ownSeat());
  }

  /// Sends the request that the client has for the move.
  std::vector<Command> play(const Move& move) {
    Writer fields = addressed();
    const bool isLieng = game_ == Game::Lieng;
    const Command raise = isLieng ? Command::RaiseLieng : own().hand.size() < 5 ? Command::Bet : Command::Raise;
    switch (move.kind) {
      case Move::Throw:
        return send(Command::Throw, game_ == Game::Phom ? fields.i8(move.cards.at(0)) : writeCards(fields, move.cards));
      case Move::Pass: return send(Command::Pass, fields);
      case Move::Declare:
      case Move::Decline: return send(Command::DeclareSam, fields.flag(move.kind == Move::Declare));
      case Move::Draw: return send(Command::Draw, fields);
      case Move::Eat: return send(Command::Eat, fields);
      case Move::LayDown: return send(Command::LayDownChosen, layDownFields(move));
      case Move::ShowAllCards: return send(Command::ShowAllCards, fields);
      case Move::Follow: return raise == Command::Bet ? send(Command::Follow, fields) : send(raise, fields.i64(0));
      case Move::Raise: return send(raise, fields.i64(move.amount));
      default: return {};
    }
  }

  /// Plays the simplest moves, round after round, until `isWanted` holds for the move that is due.
  Move playUntil(const std::function<bool(const Move&)>& isWanted) {
    for (int moves = 0; moves < 2'000; ++moves) {
      if (!table().isPlaying()) deal();
      Move move = awaitMove();
      if (isWanted(move)) return move;
      play(move);
    }
    throw std::runtime_error("the wanted move never came");
  }

  void waitFor(const std::function<bool()>& isDone, Duration limit = std::chrono::minutes(10)) {
    for (const Time end = session.now() + limit; !isDone(); drain()) {
      if (session.now() > end) throw std::runtime_error("the stand-in never got there");
      step();
    }
  }

  /// Waits for the next message of that kind.
  Reader await(Command command) {
    const std::size_t first = commands.size();
    waitFor([&] { return std::find(commands.begin() + first, commands.end(), command) != commands.end(); });
    return last(command);
  }

  Reader last(Command command) const { return Reader(latest_.at(command)); }
  int count(Command command) const { return static_cast<int>(std::ranges::count(commands, command)); }

  bool isSeated() { return session.feature<Tables>().table() != nullptr; }
  Table& table() { return isSeated() ? *session.feature<Tables>().table() : throw std::logic_error("not seated"); }
  const Round& round() { return *table().round(); }
  const Player& own() { return round().player(table().ownSeat()); }
  TableListing& listing() { return session.feature<Rooms>().all().front().tables.front(); }

  Chips allChips() {
    Chips sum = isSeated() && table().round() ? round().pot() : 0;
    for (const auto& [nick, account] : portal.accounts()) sum += account.money;
    return sum;
  }

  Portal portal;
  Session session{portal};
  TableView view;
  std::vector<Command> commands;

 private:
  static Writer layDownFields(const Move& move) {
    Writer fields;
    fields.i8(std::ssize(move.melds)).i8(std::ssize(move.cards));
    for (const Cards& meld : move.melds) writeCards(fields, meld);
    for (const int card : move.cards) fields.i8(card);
    return fields;
  }

  void step() {
    session.advance(Session::FrameGap);
    takeFrames();
  }

  void drain() {
    takeFrames();
    while (!session.isIdle()) step();
  }

  void takeFrames() {
    for (const Frame& frame : session.takeFrames()) {
      Reader fields(frame.payload);
      const bool isSub = frame.command == static_cast<int>(Command::Family);
      const auto command = static_cast<Command>(isSub ? SubCommand + fields.i32() : frame.command);
      view.read(command, fields);
      commands.push_back(command);
      latest_[command] = fields.raw(fields.remaining());
    }
  }

  Game game_;
  std::map<Command, Bytes> latest_;
};

}  // namespace standin
