/*
 * Takes one game from the deal through turns and throws to the result. The two buttons only send
 * requests; what the table shows of a throw changes when the server's message arrives, as
 * `onFireCardNew` hands it to `onThrowClicked`. `lastThrowNick_` says whose throw stands and
 * `tableCardBytes_` what it was, and both steer the start of a new round in `setTurn`. The
 * controller's `isRequestServer` holds back further requests until the next turn or throw comes
 * in.
 */
#include "games/tienlen/TienLenTable.h"

#include <algorithm>

#include "controller/GameController.h"
#include "network/wire/MyIO.h"
#include "network/wire/SendData.h"

namespace {

Sound throwSound(std::size_t cardCount) {
  // The index is the number of cards: a pair gives `CardSlap`, and seven cards give min(7, 5) = 5,
  // the last entry. Entry 0 keeps an empty throw in range.
  constexpr std::array Sounds{sound::ThrowOne,   sound::ThrowOne,  sound::CardSlap,
                              sound::ThrowThree, sound::ThrowFour, sound::ThrowMany};
  return Sounds[std::min(cardCount, Sounds.size() - 1)];
}

}  // namespace

TienLenTable::TienLenTable(const TableSetup& setup, const TienLenRules& rules)
    : CardTable(setup, {.cardOrder = CardOrder::TienLen, .continueDeclaresReady = rules.continueDeclaresReady}),
      rules_(rules) {
  btFire_ =
      addAction(picture::ActionThrow, picture::ActionThrowPressed, "Đánh", handler(this, &TienLenTable::onFireButton));
  btGiveUp_ = addAction(picture::ActionNo, picture::ActionNoPressed, "Bỏ Lượt", handler(this, &TienLenTable::onGiveUp));
  placeLeftOf(btGiveUp_, btFire_);
  gameOverlay = buttons
                    ->addCircle({80, ActionRowY}, picture::ActionLowerCards, picture::ActionLowerCardsPressed,
                                "Bỏ chọn", handler(this, &TienLenTable::resetAllCardSelect))
                    .hidden();
}

// The deal

void TienLenTable::startTableOkNew(Message& message) {
  const CardList hand = cardPool.findAll(Util::sort(cardPool.validBytes(readCardBytes(message))));
  beginThrowing();
  playSoundEffect(rules_.dealSound);
  ownSeat()->handCards = hand;
  // The hand is stored even when it is not laid out, so the later steps of the game find it.
  if (rules_.showsWaitingHand || !ownSeat()->waiting) updateArray(Arrival::OneByOne);
}

void TienLenTable::startTableOkView(Message&) { beginThrowing(); }

void TienLenTable::beginThrowing() {
  resetTable();
  beginGame(rules_.handSize);
  showBtWait();
}

void TienLenTable::resetAllUser() {
  CardTable::resetAllUser();
  lastThrowNick_.clear();
  gameOverlay->setVisible(false);
}

void TienLenTable::resetAllCard() {
  clearThrowPlay();
  CardTable::resetAllCard();
}

void TienLenTable::onSeatLeaving(UserChart& seat) {
  CardTable::onSeatLeaving(seat);
  // No turn could match the nick of a player who has gone. Once it is empty, `setTurn` puts the
  // next player in turn in his place, and the throw is cleared when the turn comes round to that
  // player again.
  if (seat.nick == lastThrowNick_) lastThrowNick_.clear();
}

void TienLenTable::onKick() {
  CardTable::onKick();
  gameOverlay->setVisible(false);
}

// Turns and throws

void TienLenTable::setTurn(Message& message) {
  if (gameEnded) return;
  const auto nick = MyIO::readString(&message);
  controller().isRequestServer = false;
  if (const UserChart* seat = passTurn(nick)) seat->isOwn() ? showOnly({btFire_, btGiveUp_}) : showBtWait();

  // Everybody else has skipped, so the last thrower leads a new round.
  if (nick == lastThrowNick_) clearThrowPlay();
  if (lastThrowNick_.empty()) lastThrowNick_ = nick;
}

void TienLenTable::onFireButton() {
  if (!isOwnTurn()) return;
  playClick();
  const CardList& hand = ownSeat()->handCards;
  // A single remaining card needs no selecting.
  const CardList thrown = hand.size() == 1 ? hand : selection();
  if (thrown.empty() || controller().isRequestServer) return;
  controller().isRequestServer = rules_.throwAwaitsAnswer;
  SendData::onFireCardTL(tableId, cardPool.bytesOf(thrown));
}

void TienLenTable::onGiveUp() {
  if (!isOwnTurn()) return;
  playSoundEffect(rules_.skipSound);
  // Sets the flag while testing it, whatever `throwAwaitsAnswer` says, so a second tap sends
  // nothing.
  if (std::exchange(controller().isRequestServer, true)) return;
  resetAllCardSelect();
  SendData::onSendSkipTurn(0, tableId);
}

void TienLenTable::onFireCardNew(Message& message) {
  // A throw that comes after the result would take the cards out of it, and "Tiếp tục" with them.
  if (gameEnded) return;
  auto nick = MyIO::readString(&message);
  tableCardBytes_ = displayOrder(cardPool.validBytes(readCardBytes(message)));
  lastThrowNick_ = std::move(nick);
  controller().isRequestServer = false;
  playSoundEffect(throwSound(tableCardBytes_.size()));
  if (UserChart* seat = seatOf(lastThrowNick_)) onThrowClicked(*seat);
}

void TienLenTable::onThrowClicked(UserChart& seat) {
  // The seat's earlier throw goes first, since the list is handed on below as the new throw alone.
  clearCards(seat.thrownCards);
  for (Cards* card : cardPool.findAll(tableCardBytes_)) seat.throwCard(card);
  seat.stopTimeCount();
  if (seat.isOwn()) {
    updateArray(Arrival::Together);
    gameOverlay->setVisible(false);
    showBtWait();
  } else {
    // For another seat only a number is kept. It stops at zero: 2 left and a throw of 3 gives 0,
    // not -1.
    seat.cardCount = std::max(0, seat.cardCount - static_cast<int>(tableCardBytes_.size()));
    seat.update();
  }
  updateThrowCard(seat.thrownCards);
}

void TienLenTable::clearThrowPlay() {
  clearCards(previousThrowCards_);
  clearCards(currentThrowCards_);
  tableCardBytes_.clear();
}

// The result

void TienLenTable::onAllCardPlayerFinish(const std::string& nick, const CardBytes& cards) {
  // The own seat is left out because `onFinishGame` shows its cards from the hand.
  if (UserChart* seat = seatOf(nick); seat && !seat->isOwn()) keepShownCards(seat, cards);
}

void TienLenTable::onFinishGame(Message& message) {
  settleResults(readGameResults(message));
  gameOverlay->setVisible(false);
  clearThrowPlay();
  for (UserChart* seat : seated()) showCard(*seat, seat->isOwn() ? seat->handCards : seatShownCards.at(seat->viewSeat));
  countResultMoney();
  showResults();
}
