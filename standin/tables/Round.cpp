/*
 * Holds what the rounds of all games share: playing order, clocks, stock, pot and result. advance
 * asks which seat is awaited and passes a move to the derived game's play, which in turn uses the
 * helpers here to hand on the turn, move chips and finish. All chips go through payIntoPot, which
 * keeps balance, change and pot in step. Setting winner_ in finish ends the round, as no seat is
 * awaited after that.
 */
#include "standin/tables/Round.h"

#include <algorithm>

namespace standin {

Round::Round(Session& session, Deal deal) : session_(session), deal_(std::move(deal)) {
  for (int step = 0; step < SeatsPerTable; ++step) {
    // Walks once round the table from firstSeat and skips empty seats. With firstSeat 2 and seat 3
    // empty the order is 2, 0, 1.
    const int seat = (deal_.firstSeat + step) % SeatsPerTable;
    if (player(seat).account) seats_.push_back(seat);
  }
}

void Round::advance(Duration elapsed) {
  computerWaited_ += elapsed;
  if (isAwaited(ownSeat())) playerWaited_ += elapsed;

  const auto computer = std::ranges::find_if(seats_, [this](int seat) { return seat != ownSeat() && isAwaited(seat); });
  // At most one move per call. A computer's move goes first, and a timeout of the player due at
  // the same moment waits for the next call.
  if (computer != seats_.end() && computerWaited_ >= ThinkingTime) {
    computerWaited_ = {};
    play(*computer, computerMove(*computer));
  } else if (isAwaited(ownSeat()) && playerWaited_ >= turnTime()) {
    play(ownSeat(), timeOutMove(ownSeat()));
  }
}

void Round::abandon() {
  // The next seat still in the round inherits the pot.
  const int heir = seatAfter(ownSeat());
  if (Account* quitter = player(ownSeat()).account) {
    // Tops his loss up to the bet. With a bet of 500, someone 300 down pays 200 more, and someone
    // 700 down pays nothing. A watcher has no account here and is not charged.
    payIntoPot(ownSeat(), std::max<Chips>(0, bet() + player(ownSeat()).change));
    ++quitter->records[deal_.game].quits;
  }
  payOutPot(heir);
}

Writer Round::describeResult() const {
  Writer result;
  result.i8(std::ssize(seats_));
  for (const int seat : seats_)
    result.text(nick(seat)).i8(static_cast<int>(player(seat).place)).i64(player(seat).change);
  return result;
}

int Round::seatAfter(int seat) const {
  for (int step = 1; step < SeatsPerTable; ++step) {
    const int next = (seat + step) % SeatsPerTable;
    if (player(next).account && !player(next).isOut) return next;
  }
  return seat;
}

// The stock must hold at least count cards for every seat dealt in, as drawCard does not check for
// an empty one. What is left over stays for later draws.
void Round::dealHands(Cards deck, int count) {
  stock_ = std::move(deck);
  session_.random().shuffle(stock_);
  for (const int seat : seats_) {
    Cards& hand = at(seat).hand;
    while (std::ssize(hand) < count) hand.push_back(drawCard());
    hand = sorted(hand);
  }
}

int Round::drawCard() {
  const int card = stock_.back();
  stock_.pop_back();
  return card;
}

void Round::announceDeal(const Writer& fields) {
  if (!player(ownSeat()).account) return session_.send(Command::Watch);
  session_.send(Command::Start, Writer().flag(true).raw(fields.bytes()));
}

void Round::giveTurn(int seat, const Writer& extraFields) {
  turn_ = seat;
  // Both clocks restart, so the new seat gets its full time.
  computerWaited_ = playerWaited_ = {};
  session_.send(Command::Turn, Writer().text(nick(seat)).raw(extraFields.bytes()));
}

Chips Round::payIntoPot(int seat, Chips amount) {
  Player& payer = at(seat);
  // Caps a payment at the balance: 500 asked of someone with 200 moves 200. A negative amount
  // passes the cap and runs the other way, from pot to player.
  amount = std::min(amount, payer.account->money);
  payer.account->money -= amount;
  payer.change -= amount;
  pot_ += amount;
  return amount;
}

Chips Round::pay(int from, int to, Chips amount) {
  const Chips paid = payIntoPot(from, amount);
  // Credits just what the payer could afford, and leaves the pot as it was.
  payIntoPot(to, -paid);
  return paid;
}

// With 600 in the pot the amount is -600, which gives the seat 600 and brings the pot to 0.
void Round::payOutPot(int seat) { payIntoPot(seat, -pot_); }

void Round::award(const std::vector<int>& ranking) {
  constexpr Place Places[] = {Place::First, Place::Second, Place::Third};
  // Stops one short, so the last in the ranking keeps the default Place::Last. Three places are
  // enough for four seats.
  for (std::size_t rank = 0; rank + 1 < ranking.size(); ++rank) at(ranking[rank]).place = Places[rank];
}

void Round::revealHand(int seat) {
  session_.send(Command::FinalHand, writeCards(Writer().text(nick(seat)), player(seat).hand));
}

void Round::revealOtherHands() {
  for (const int seat : seats_) {
    if (seat != ownSeat() && !player(seat).hand.empty()) revealHand(seat);
  }
}

void Round::finish(int winner) {
  // The pot is paid first because describeResult reports each seat's change, which has to include
  // the winnings.
  payOutPot(winner);
  winner_ = winner;
  turn_ = NoSeat;
  for (const int seat : seats_) {
    Record& record = at(seat).account->records[deal_.game];
    ++(seat == winner ? record.wins : record.losses);
  }
  session_.send(Command::Result, describeResult());
  // A result moves the balance on the seat, but not the one that the lobby shows.
  session_.sendBalance();
}

}  // namespace standin
