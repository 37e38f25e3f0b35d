#pragma once

#include <array>
#include <memory>

#include "standin/Session.h"
#include "standin/features/Rooms.h"
#include "standin/tables/rules/Melds.h"

namespace standin {

constexpr int NoSeat = -1;

/// What a player may do in a round. Each game knows a few of the kinds.
struct Move {
  enum Kind {
    Wait,  ///< The round does not wait for this player.
    Throw,
    Pass,  ///< Also the fold of the betting games.
    Declare,
    Decline,
    Draw,
    Eat,
    LayDown,
    ShowCard,
    ShowAllCards,
    Follow,
    Raise,
  };

  Kind kind = Wait;
  /// The cards to throw or to show; with LayDown those to send onto the melds of others.
  Cards cards;
  Melds melds;
  /// By how much to raise.
  Chips amount = 0;
};

/// The badge of a result.
enum class Place { NoMeld = 0, First = 1, Second = 2, Third = 3, Last = 4, FullHand = 5, Sam = 8 };

/// One seat's part in a round.
struct Player {
  /// Null for a seat that is not dealt in.
  Account* account = nullptr;
  Chips stake = 0;
  /// In the order in which the client gets it.
  Cards hand;
  /// The cards of the hand that everybody sees: eaten, turned or dealt face up.
  Cards shown;
  /// Phỏm's row of thrown cards, and its melds with what was sent onto them.
  Cards thrown;
  Melds melds;
  /// Has passed in this round of throws, or folded.
  bool isOut = false;
  /// What the balance has gained or lost since the deal.
  Chips change = 0;
  Place place = Place::Last;
};

/// Who plays a round, and for how much.
struct Deal {
  Game game = Game::TienLenMienNam;
  Chips bet = 0;
  std::array<Player, SeatsPerTable> players;
  /// The seat of the session's player, who watches when it is not dealt in.
  int ownSeat = 0;
  int firstSeat = 0;
};

/// One game from the deal to the result. It plays the computer's seats, and the player's when his time is up.
/// Seats are the server's, 0 to 3.
class Round {
 public:
  /// How long a computer player thinks once the client has seen everything.
  static constexpr Duration ThinkingTime{1'100};
  static constexpr Duration TurnTime{30'000};

  /// Deals a round of the deal's game.
  static std::unique_ptr<Round> begin(Session& session, const Deal& deal);

  Round(Session& session, Deal deal);
  Round(const Round&) = delete;
  Round& operator=(const Round&) = delete;
  virtual ~Round() = default;

  /// A move of the session's player, after the table id where it has one.
  virtual void receive(Command command, Reader& request) = 0;
  void advance(Duration elapsed);
  /// The player walks out: he loses what he has put in, and at least the bet.
  void abandon();

  /// The seats that are dealt in, in playing order.
  const std::vector<int>& seats() const { return seats_; }
  const Player& player(int seat) const { return deal_.players.at(seat); }
  /// NoSeat while all act at once, and after the result.
  int turn() const { return turn_; }
  /// The throw to beat, or the card that may be eaten.
  const Cards& onTable() const { return onTable_; }
  Chips pot() const { return pot_; }
  /// NoSeat until the result.
  int winner() const { return winner_; }
  bool isOver() const { return winner_ != NoSeat; }

  /// A legal move that the client's buttons allow, or Wait.
  Move simplestMove(int seat) const { return isAwaited(seat) ? suggest(seat) : Move{}; }

 protected:
  virtual void start() = 0;
  virtual bool waitsFor(int seat) const { return seat == turn_; }
  virtual Move suggest(int seat) const = 0;
  virtual Move computerMove(int seat) { return suggest(seat); }
  virtual Move timeOutMove(int seat) const { return suggest(seat); }
  virtual Duration turnTime() const { return TurnTime; }
  /// Carries out the move of an awaited seat. An illegal one gives false and changes nothing.
  virtual bool play(int seat, const Move& move) = 0;
  /// Writes the result message.
  virtual Writer describeResult() const;

  bool isAwaited(int seat) const { return !isOver() && player(seat).account && waitsFor(seat); }
  bool playOwn(const Move& move) { return isAwaited(ownSeat()) && play(ownSeat(), move); }

  Player& at(int seat) { return deal_.players.at(seat); }
  const std::string& nick(int seat) const { return player(seat).account->nick; }
  int ownSeat() const { return deal_.ownSeat; }
  Chips bet() const { return deal_.bet; }
  /// The next seat that is dealt in and not out; `seat` itself when there is no other.
  int seatAfter(int seat) const;

  /// Shuffles `deck` into the stock and gives every player `count` cards of it.
  void dealHands(Cards deck, int count);
  int drawCard();
  /// The message that opens the round: the deal with `fields` after its status, or the invitation to watch.
  void announceDeal(const Writer& fields);
  void giveTurn(int seat, const Writer& extraFields = {});

  /// Both move no more than the payer has, and return what they moved.
  Chips payIntoPot(int seat, Chips amount);
  Chips pay(int from, int to, Chips amount);

  /// Gives the places from first to last. The best seat comes first.
  void award(const std::vector<int>& ranking);
  void revealHand(int seat);
  void revealOtherHands();
  /// Hands the pot to the winner and sends the result.
  void finish(int winner);

  Session& session_;
  Cards onTable_;

 private:
  void payOutPot(int seat);

  Deal deal_;
  std::vector<int> seats_;
  Cards stock_;
  int turn_ = NoSeat;
  int winner_ = NoSeat;
  Chips pot_ = 0;
  Duration computerWaited_{};
  Duration playerWaited_{};
};

}  // namespace standin
