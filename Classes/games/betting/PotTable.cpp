// Liêng and Xì tố from the deal to the reveal. PotTableBetting.cpp has what lies between.

#include "games/betting/PotTable.h"

#include "network/wire/MyIO.h"

namespace {

constexpr float RevealSeconds = 1;

/// Counts a timer down, and is true once, when it has run out.
bool runsOut(std::optional<float>& timer, float seconds) {
  // Exactly 0 does not count as run out. A timer of 1 with ticks of 0.8 goes to 0.2, then -0.6,
  // and fires on the second tick.
  if (!timer || (*timer -= seconds) >= 0) return false;
  timer.reset();
  return true;
}

}  // namespace

PotTable::PotTable(const TableSetup& setup, const PotRules& rules)
    : BettingTable(setup, {.shownCardSeconds = 30, .startWaitsForRequest = rules.startWaitsForRequest},
                   rules.plateMargin),
      rules_(rules),
      pot_(add(make<Pot>())) {
  addBettingButtons();
}

// Seats

void PotTable::addUser(const SeatRecord& record) {
  BettingTable::addUser(record);
  if (record.viewSeat == seat::Own && record.waiting) feltLogo->setVisible(false);
}

void PotTable::onSeatLeaving(UserChart& seat) {
  BettingTable::onSeatLeaving(seat);
  endActionText(seat.viewSeat);
  // The others' chips stay in the pot, and the next player in this seat starts from nothing.
  betting.seatRoundBet.at(seat.viewSeat) = betting.seatRaiseLevel.at(seat.viewSeat) = 0;
  // beginHand counted only the seats that were not waiting, so only those may be taken off.
  // completesOpeningBets compares against this number.
  if (!seat.waiting) --betting.activePlayers;
}

void PotTable::onKick() {
  BettingTable::onKick();
  // Otherwise a pending reveal or sweep would still run in loop and bring the result or the pot
  // back.
  potTimer_ = revealTimer_ = std::nullopt;
  pot_->clear();
}

// The deal

void PotTable::startTableOkNew(Message& message) {
  const CardList hand = cardPool.findAll(inHandOrder(readCardBytes(message)));
  const std::int64_t tableMoney = MyIO::readLong(&message);

  // Resets the betting and the seats' card lists, so the money and the hand read above can only be
  // stored after it.
  beginHand();
  betting.tableMoney = tableMoney;
  playSoundEffect(rules_.dealSound);
  ownSeat()->handCards = hand;
  layOut(seat::Own, hand, SlideSeconds);
}

void PotTable::startTableOkView(Message&) { beginHand(); }

void PotTable::beginHand() {
  closeQuestion();
  feltLogo->setVisible(false);
  resetTable();
  beginGame();
  // Comes last: resetTable has set the count to 0, and beginGame has just decided who is waiting.
  for (const UserChart* seat : seated()) betting.activePlayers += seat->waiting ? 0 : 1;
}

void PotTable::resetAllUser() {
  BettingTable::resetAllUser();
  betting = {};
  potTimer_ = revealTimer_ = std::nullopt;
  pot_->clear();
  clearPlates();
  for (UserChart* seat : seated()) {
    seat->waiting = true;
    seat->folded = false;
    seat->update();
  }
}

void PotTable::onGetCardNocSuccessNew(Message& message) {
  Cards* card = cardPool.find(MyIO::readByte(&message));
  UserChart* seat = seatOf(MyIO::readString(&message));
  // Both values are read before this test, so the nick is taken from its place even when the card
  // is unknown.
  if (!card || !seat) return;
  seat->handCards.push_back(card);
  // Lays out the whole hand again, because a centred row shifts with every card added.
  layOut(seat->viewSeat, seat->handCards, SlideSeconds);
}

void PotTable::layOut(int viewSeat, const CardList& cards, float delay) {
  const int count = static_cast<int>(cards.size());
  const Point start = seat::isAtSide(viewSeat) ? Point{viewSeat == seat::Right ? 596 : 137, cardrow::centredTop(count)}
                                               : centredRowStart(viewSeat, count);
  for (int i = 0; i < count; ++i) {
    cards[i]->layAt(placeInRow(viewSeat, start, i), i + 1, SlideSeconds, delay);
    cards[i]->turnFaceUp();
  }
}

// The result

void PotTable::onAllCardPlayerFinish(const std::string& nick, const CardBytes& cards) {
  keepShownCards(seatOf(nick), inHandOrder(cards));
}

void PotTable::onFinishGame(Message& message) {
  // Must come first, as it sets the winnerSeat that the payout below uses.
  settleResults(readGameResults(message));
  betting.turnNick.clear();
  showBtWait();
  if (const UserChart* winner = seatAt(winnerSeat)) pot_->payTo(winner->position());
  // A sweep that landed now would show the pot again after it was paid.
  potTimer_.reset();
  // Until this runs out the state is not yet Finished; showsResult covers the gap by testing the
  // timer.
  revealTimer_ = RevealSeconds;
}

// Replaces the base version, so it has to run both of its countdowns itself. The ranks are taken
// away together with the cards they belong to.
void PotTable::loop(float seconds) {
  countDownFigures(seconds);
  if (runsOut(revealTimer_, seconds)) reveal();
  if (runsOut(potTimer_, seconds)) {
    pot_->hideChips();
    pot_->show(sweptPot());
  }
  if (countDownCards(seconds)) {
    for (UserChart* seat : seated()) seat->inVisibleRank();
  }
}

void PotTable::reveal() {
  closeQuestion();
  feltLogo->setVisible(true);
  pot_->clear();
  showResults();
  for (UserChart* seat : seated()) {
    // The own hand already lies face up from the deal; the others' cards were only stored by
    // onAllCardPlayerFinish until now.
    if (!seat->isOwn()) layOut(seat->viewSeat, seatShownCards.at(seat->viewSeat), 0);
    seat->folded = false;
    seat->update();
    // The labels have shown the old balances since settleResults, and change only here.
    seat->setMoney();
    seat->stopTimeCount();
  }
}
