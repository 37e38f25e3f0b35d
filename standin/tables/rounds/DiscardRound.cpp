/*
 * Plays a round in which the seats throw in turn until one hand is empty, and settle() then
 * collects from the others. With a declaration, play() accepts nothing but answers until
 * undecided_ is empty. onTable_ and lastThrower_ hold the throw to beat, and passTurnOn() clears
 * the table once the turn gets back to its thrower.
 */
#include "standin/tables/rounds/DiscardRound.h"

#include <algorithm>

namespace standin {
namespace {

constexpr std::string_view RefusedThrow = "f";
constexpr int DeclaredFactor = 2;

}  // namespace

void DiscardRound::start() {
  dealHands(fullDeck(), variant_.handSize);
  Writer deal;
  announceDeal(writeCards(deal, player(ownSeat()).hand));
  if (!variant_.hasDeclaration) return giveTurn(seats().front());

  undecided_ = {seats().begin(), seats().end()};
  // From its second game on, the client answers only once this has come.
  session_.send(Command::DeclareSam, Writer().text(session_.account().nick));
}

void DiscardRound::receive(Command command, Reader& request) {
  if (command == Command::Throw && !playOwn({Move::Throw, readCards(request)})) {
    session_.send(Command::Throw, Writer().text(RefusedThrow));
  }
  // Any text frees the client's buttons again.
  if (command == Command::Pass && !playOwn({Move::Pass})) session_.tell("Không thể bỏ lượt lúc này.");
  if (command == Command::DeclareSam) playOwn({request.flag() ? Move::Declare : Move::Decline});
}

Move DiscardRound::suggest(int seat) const {
  if (!undecided_.empty()) return {Move::Decline};
  const Cards cards = simplestThrow(variant_.rules, player(seat).hand, onTable_);
  return {cards.empty() ? Move::Pass : Move::Throw, cards};
}

// pass() refuses on an empty table, so a player who has to lead, or still has to answer the
// declaration, gets the suggested move instead.
Move DiscardRound::timeOutMove(int seat) const { return onTable_.empty() ? suggest(seat) : Move{Move::Pass}; }

bool DiscardRound::play(int seat, const Move& move) {
  if (!undecided_.empty()) return answerDeclaration(seat, move.kind);
  if (move.kind == Move::Throw) return throwCards(seat, sorted(move.cards));
  return move.kind == Move::Pass && pass(seat);
}

bool DiscardRound::answerDeclaration(int seat, Move::Kind answer) {
  if (answer != Move::Declare && answer != Move::Decline) return false;
  undecided_.erase(seat);
  // The first to declare becomes the declarer; a later declaration is still announced but changes
  // nothing.
  if (answer == Move::Declare && declarer_ == NoSeat) declarer_ = seat;
  // The flag is the other way round from the request: there true means declared, here it means
  // declined.
  session_.send(Command::SamAnswer, Writer().text(nick(seat)).flag(answer == Move::Decline));
  if (undecided_.empty()) giveTurn(declarer_ == NoSeat ? seats().front() : declarer_);
  return true;
}

bool DiscardRound::throwCards(int seat, const Cards& cards) {
  Cards& hand = at(seat).hand;
  if (!holdsAll(hand, cards) || !isLegalThrow(variant_.rules, cards, onTable_)) return false;

  hand = without(hand, cards);
  onTable_ = cards;
  lastThrower_ = seat;
  session_.send(Command::Throw, writeCards(Writer().text(nick(seat)), cards));
  if (hand.empty()) {
    settle(seat);
  } else {
    passTurnOn(seat);
  }
  return true;
}

bool DiscardRound::pass(int seat) {
  if (onTable_.empty()) return false;
  at(seat).isOut = true;
  // These tables have no message for a pass, so the seat says it.
  if (seat != ownSeat()) session_.send(Command::Remark, Writer().text(nick(seat)).text("Bỏ lượt").flag(false));
  passTurnOn(seat);
  return true;
}

void DiscardRound::passTurnOn(int seat) {
  const int next = seatAfter(seat);
  // Seat 2 throws and 3, 0 and 1 pass: the next is 2 again, so he leads on an empty table and the
  // others are back in. The next seat has to be found before isOut is reset, or it could be a
  // player who has passed.
  if (next == lastThrower_) {
    onTable_.clear();
    for (const int each : seats()) at(each).isOut = false;
  }
  giveTurn(next);
}

void DiscardRound::settle(int winner) {
  std::vector<int> ranking = seats();
  std::ranges::stable_sort(ranking, {}, [this](int seat) { return player(seat).hand.size(); });
  award(ranking);
  if (winner == declarer_) at(winner).place = Place::Sam;

  for (const int seat : seats()) {
    if (seat == winner) continue;
    // With a bet of 100 and 4 cards left, a loser owes 400 when paying per card and 100 otherwise.
    // A declarer who wins doubles this for all losers; one who loses doubles only his own share.
    const Chips owed = bet() * (variant_.paysPerCard ? std::ssize(player(seat).hand) : 1);
    payIntoPot(seat, seat == declarer_ || winner == declarer_ ? owed * DeclaredFactor : owed);
  }
  revealOtherHands();
  finish(winner);
}

}  // namespace standin
