/*
 * Runs the betting street by street until one player is left or the last street is matched. A move
 * ends up in play(), which applies it and then turns to the next seat, a new street or the
 * settlement. street_ holds what the seats have put in since the last card, and nextStreet()
 * resets it.
 */
#include "standin/tables/rounds/BettingRound.h"

#include <algorithm>
#include <limits>

namespace standin {
namespace {

constexpr int RaisesPerStreet = 3;
constexpr int FoldPercent = 8;
constexpr int RaisePercent = 15;

}  // namespace

void BettingRound::start() {
  dealHands(fullDeck(), variant_.hiddenCards);
  Writer deal;
  announceDeal(writeCards(deal, player(ownSeat()).hand).i64(session_.account().money));
  for (const int seat : seats()) session_.send(Command::Bet, Writer().i64(payIntoPot(seat, bet())).text(nick(seat)));
  nextStreet();
}

void BettingRound::receive(Command command, Reader& request) {
  Move move{command == Command::Pass ? Move::Pass : Move::Follow};
  if (command == Command::Bet || command == variant_.raiseCommand) {
    move.amount = request.i64();
    // An amount of zero stands for following. A negative one becomes a raise, which play()
    // refuses.
    if (move.amount != 0) move.kind = Move::Raise;
  } else if (command != Command::Pass && command != Command::Follow) {
    return;
  }
  if (playOwn(move) || !isAwaited(ownSeat())) return;
  session_.tell("Không thể đặt cược như vậy.");
  askToAct(ownSeat());  // the client has put its buttons away
}

Move BettingRound::suggest(int /*seat*/) const {
  return street_.level == 0 ? Move{.kind = Move::Raise, .amount = bet()} : Move{Move::Follow};
}

// Opens a street with one to three bets and never folds there. Later it folds 8 times in 100 and,
// if raising is allowed, raises in 15% of the other 92, about 14 in 100; otherwise it follows.
Move BettingRound::computerMove(int /*seat*/) {
  Random& random = session_.random();
  if (street_.level > 0 && random.chance(FoldPercent)) return {Move::Pass};
  if (street_.level > 0 && !(street_.mayRaise && random.chance(RaisePercent))) return {Move::Follow};
  return {.kind = Move::Raise, .amount = bet() * random.between(1, 3)};
}

bool BettingRound::play(int seat, const Move& move) {
  if (move.kind == Move::Pass) {
    fold(seat);
  } else if (move.kind == Move::Raise && street_.mayRaise && move.amount > 0) {
    raise(seat, move.amount);
  } else if (move.kind == Move::Follow && street_.level > 0) {
    match(seat, Command::Follow);
  } else {
    return false;
  }

  const int next = seatAfter(seat);
  // At level zero nobody has opened yet, as after a fold by the first to act. Otherwise the street
  // is over once the turn would reach a seat that has already put in the full level.
  const bool streetGoesOn = street_.level == 0 || street_.putIn[next] < street_.level;
  if (contenders().size() == 1 || (!streetGoesOn && handsAreFull())) {
    settle();
  } else if (streetGoesOn) {
    askToAct(next);
  } else {
    nextStreet();
  }
  return true;
}

std::vector<int> BettingRound::contenders() const {
  std::vector<int> left = seats();
  std::erase_if(left, [this](int seat) { return player(seat).isOut; });
  return left;
}

// One hand speaks for all, since the contenders hold equally many cards. It needs at least one
// contender, and play() settles as soon as only one is left.
bool BettingRound::handsAreFull() const { return std::ssize(player(contenders().front()).hand) == variant_.handSize; }

// The poorest contender sets the cap: 200 put in with 300 left, against nothing put in with 400
// left, gives 400.
Chips BettingRound::highestLevel() const {
  Chips highest = std::numeric_limits<Chips>::max();
  for (const int seat : contenders()) highest = std::min(highest, street_.putIn[seat] + player(seat).account->money);
  return highest;
}

void BettingRound::nextStreet() {
  street_ = {};
  if (!handsAreFull()) dealOpenCards();
  if (highestLevel() > 0) return askToAct(contenders().front());

  // Someone is all in, so nothing is left to bet.
  while (!handsAreFull()) dealOpenCards();
  settle();
}

void BettingRound::dealOpenCards() {
  for (const int seat : contenders()) {
    const int card = drawCard();
    at(seat).hand.push_back(card);
    at(seat).shown.push_back(card);
    session_.send(Command::Draw, Writer().i8(card).text(nick(seat)));
  }
}

void BettingRound::askToAct(int seat) { giveTurn(seat, Writer().flag(street_.mayRaise)); }

void BettingRound::fold(int seat) {
  at(seat).isOut = true;
  session_.send(Command::Pass, Writer().text(nick(seat)));
}

// The amount comes on top of the level and is cut at the cap: level 200, cap 500 and amount 400
// give 500. With full hands the opening bet counts as the first of three raises, so two more can
// follow. On an earlier street the opening bet already ends the raising.
void BettingRound::raise(int seat, Chips amount) {
  const Chips highest = highestLevel();
  street_.level += std::min(amount, highest - street_.level);
  // Once withdrawn, the right to raise stays so: the client takes its return for a new street.
  street_.mayRaise = handsAreFull() && ++street_.raises < RaisesPerStreet && street_.level < highest;
  match(seat, Command::Bet);
}

void BettingRound::match(int seat, Command earlyStreetCommand) {
  const Chips paid = payIntoPot(seat, street_.level - street_.putIn[seat]);
  street_.putIn[seat] = street_.level;
  street_.total += paid;
  // With full hands a follow also goes out as the raise command, with the street's level and total
  // instead of the sum just paid.
  if (handsAreFull()) {
    session_.send(variant_.raiseCommand, Writer().text(nick(seat)).i64(street_.level).i64(street_.total));
  } else {
    session_.send(earlyStreetCommand, Writer().i64(paid).text(nick(seat)));
  }
}

void BettingRound::settle() {
  std::vector<int> ranking = contenders();
  if (ranking.size() > 1) {
    for (const int seat : ranking) {
      if (seat != ownSeat()) revealHand(seat);
    }
    std::ranges::sort(ranking, std::greater(), [this](int seat) { return variant_.ranking(player(seat).hand); });
  }
  at(ranking.front()).place = Place::First;
  award(ranking);
  finish(ranking.front());
}

}  // namespace standin
