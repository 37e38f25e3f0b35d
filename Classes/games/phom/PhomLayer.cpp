/*
 * Turns the server's messages during a game into changes of the seats' card lists, and offers the
 * buttons that fit the moment. A press to draw, eat or throw only sends a request; the lists
 * change when the server's answer arrives, and the row functions then lay the cards out again.
 * What one message leaves for a later one is kept in progress_: an offer to eat waits there until
 * the player's turn comes, and the seat of the last turn tells a normal turn from the one for
 * laying down.
 */
#include "games/phom/PhomLayer.h"

#include "controller/GameController.h"
#include "engine/Log.h"
#include "games/phom/PhomRows.h"
#include "network/wire/MyIO.h"
#include "network/wire/SendData.h"

namespace {

/// Between turns a player has this many cards, counting those that he has laid down or sent.
constexpr int RestingHandSize = 9;
constexpr float ResultSeconds = 10;

}  // namespace

PhomLayer::PhomLayer(const TableSetup& setup)
    : CardTable(setup, {.figureSeconds = ResultSeconds, .waitLabelRight = 792, .startClicks = false}) {
  // onXepBaiClicked arranges nothing: it sends the confirmed melds together with the cards still
  // raised in the hand.
  btSend_ = addMove(picture::ActionSendCards, picture::ActionSendCardsPressed, "Gửi bài", &PhomLayer::onXepBaiClicked);
  btDraw_ = addMove(picture::ActionDraw, picture::ActionDrawPressed, "Rút bài", &PhomLayer::onRutBaiClicked);
  btFire_ = addMove(picture::ActionThrow, picture::ActionThrowPressed, "Đánh", &PhomLayer::onThrowClicked);
  btEat_ = addMove(picture::ActionYes, picture::ActionYesPressed, "Ăn bài", &PhomLayer::onAnBaiClicked);
  btLayDown_ = addMove(picture::ActionLayDown, picture::ActionLayDownPressed, "Hạ bài", &PhomLayer::onHaPhomClicked);
  // showBtRutBai can offer these two at once, so they need separate places.
  placeLeftOf(btEat_, btDraw_);
  drawCardSprite_ = add(sprite(picture::CardBack)).hidden();
}

/// A button that acts only on the player's turn.
Handle<CircleButton> PhomLayer::addMove(Picture normal, Picture pressed, std::string title, void (PhomLayer::*move)()) {
  // The turn is checked at the press, not when the button is shown, so a button still visible
  // after the turn has passed neither clicks nor sends.
  return addAction(normal, pressed, std::move(title), guarded(this, [this, move] {
                     if (!isOwnTurn()) return;
                     playClick();
                     (this->*move)();
                   }));
}

/// A message that comes after the result must not take "Tiếp tục" away.
void PhomLayer::offer(std::initializer_list<Node*> controls) {
  if (!gameEnded) showOnly(controls);
}

// The deal

void PhomLayer::startTableOkNew(Message& message) {
  const CardList hand = cardPool.findAll(readCardBytes(message));
  resetTable();
  beginGame();
  playSoundEffect(sound::DealTen);
  ownSeat()->handCards = hand;
  phom::updateArray(*ownSeat(), Arrival::OneByOne);
}

void PhomLayer::startTableOkView(Message&) {
  resetTable();
  beginGame();
  showBtWait();
}

void PhomLayer::resetAllUser() {
  CardTable::resetAllUser();
  // This also forgets the last turn. Otherwise a player who had the last turn of one game and the
  // first of the next would be taken for one who has to lay down.
  progress_ = {};
  touchedCard_ = nullptr;
}

void PhomLayer::onSeatLeaving(UserChart& seat) {
  CardTable::onSeatLeaving(seat);
  clearCards(seat.thrownCards);
}

// The turn

void PhomLayer::setTurn(Message& message) {
  engine::log("Phom turn");
  const auto nick = MyIO::readString(&message);
  if (gameEnded) return;

  UserChart* seat = passTurn(nick);
  if (seat) seat->resultCode = ResultCode::None;
  // The seat is stored before the check for waiting, so the record stays right for a player who
  // only watches. If the own seat gets two turns in a row, the second call finds seat::Own here
  // and passes true; a turn of another seat in between makes it false again.
  const int lastTurnSeat = std::exchange(progress_.lastTurnSeat, seat ? seat->viewSeat : seat::None);
  if (ownSeat()->waiting) return;
  seat && seat->isOwn() ? offerOwnTurn(lastTurnSeat == seat::Own) : showBtWait();
}

/// The server gives the turn to the same player again when it is time to lay down.
void PhomLayer::offerOwnTurn(bool again) {
  // A hand that already has ten cards at its first turn goes straight to the throw, with nothing
  // to draw.
  if (!again) return holdsTakenCard() ? offer({btFire_}) : showBtRutBai();
  progress_.canSend && !progress_.sendCardBytes.empty() ? showBtGui() : offer({btLayDown_});
}

// Laid down and sent cards count as if still held, so the limit stays the same all game. With
// seven cards laid down, two in hand make nine and the player must still draw; a third makes ten
// and he may throw.
bool PhomLayer::holdsTakenCard() const {
  return std::ssize(ownSeat()->handCards) + progress_.laidDownCount > RestingHandSize;
}

void PhomLayer::raiseOnly(const CardBytes& bytes) const {
  lowerCards(ownSeat()->handCards);
  for (Cards* card : cardPool.findAll(bytes)) card->setSelected(true);
}

// Drawing and eating

void PhomLayer::onCheckEatPhom(Message& message) {
  // This has to arrive before the turn that it belongs to, since showBtRutBai looks for it only
  // then. Even an empty list sets the optional, and the eat button is still offered.
  const auto bytes = readList(message, MyIO::readInt(&message), MyIO::readByte);
  progress_.eatOffer.emplace(bytes.begin(), bytes.end());
}

void PhomLayer::showBtRutBai() {
  // Taking the offer out makes it good for one turn only; left in place, it would bring the eat
  // button back at the next draw, for a card thrown long before.
  const auto eatOffer = std::exchange(progress_.eatOffer, std::nullopt);
  if (!eatOffer) return offer({btDraw_});
  offer({btDraw_, btEat_});
  raiseOnly(*eatOffer);
}

void PhomLayer::onRutBaiClicked() { SendData::onGetCardNoc(tableId); }
void PhomLayer::onAnBaiClicked() { SendData::onGetCardFromPlayer(tableId); }

void PhomLayer::onGetCardNocSuccessPhom(Message& message) {
  engine::log("Get card Log");
  Cards* card = cardPool.find(MyIO::readByte(&message));
  UserChart* seat = seatOf(MyIO::readString(&message));
  if (!seat) return;
  playSoundEffect(sound::DrawCard);
  if (!seat->isOwn()) return flyDrawnCard(*seat);

  // It shows with the new order of the hand, which the server sends next.
  if (card) seat->handCards.push_back(card);
  offer({btFire_});
}

void PhomLayer::flyDrawnCard(const UserChart& seat) const {
  // An earlier flight may still be running. Unless it is stopped, its last action would hide the
  // sprite in the middle of the new flight.
  drawCardSprite_.at(Canvas.center()).shown(true)->stopActions();
  drawCardSprite_->run(action::sequence(
      {action::moveTo(0.1F, seat.cardIconPosition()), action::call([this] { drawCardSprite_->setVisible(false); })}));
}

void PhomLayer::onEatCardSuccess(Message& message) {
  Cards* card = cardPool.find(MyIO::readByte(&message));
  UserChart* eater = seatOf(MyIO::readString(&message));
  UserChart* thrower = seatOf(MyIO::readString(&message));
  if (!card || !eater || !thrower) return;

  // The card changes lists here: it leaves the thrower's row and joins the eater's hand. For the
  // own seat that brings the count to ten, so holdsTakenCard lets the throw through without a
  // draw.
  card->setEaten(true);
  std::erase(thrower->thrownCards, card);
  eater->handCards.push_back(card);
  playSoundEffect(sound::ChipsClink);
  if (eater->isOwn()) offer({btFire_});
  lowerCards(eater->handCards);
  phom::updateArray(*eater);
  phom::updateThrowCard(*thrower);
}

void PhomLayer::onArrangeCardPhom(Message& message) {
  // The server's list replaces the hand as a whole, so its order wins over any local one and any
  // selection is lowered.
  ownSeat()->handCards = cardPool.findAll(readCardBytes(message));
  lowerCards(ownSeat()->handCards);
  phom::updateArray(*ownSeat());
}

// Throwing

void PhomLayer::onThrowClicked() {
  const CardList selected = selectedCards(ownSeat()->handCards);
  if (selected.empty()) return controller().addDialog("Vui lòng chọn quân bài.");
  if (selected.size() > 1) return controller().addDialog("Bạn chỉ được chọn 1 quân bài để đánh.");
  // The card stays in the hand after the request and leaves it in onFireCardPhom, so a refused
  // throw needs no undoing.
  if (!holdsTakenCard()) return controller().addDialog("Bạn chưa rút bài.");
  SendData::onFireCard(tableId, cardPool.byteOf(selected.front()));
}

void PhomLayer::onFireCardPhom(Message& message) {
  Cards* card = cardPool.find(MyIO::readByte(&message));
  UserChart* seat = seatOf(MyIO::readString(&message));
  if (!card || !seat) return;

  seat->throwCard(card);
  seat->stopTimeCount();
  playSoundEffect(sound::CardSlap);
  if (seat->isOwn()) {
    phom::updateArray(*seat);
    offer({lbWait});
  } else {
    // The card must be put at the player's icon before updateThrowCard runs, because its move to
    // the row starts from there.
    card->placeAt(seat->cardIconPosition() - Cards::Grip);
  }
  phom::updateThrowCard(*seat);
}

void PhomLayer::onBalanceCard(Message& message) {
  Cards* card = cardPool.find(MyIO::readByte(&message));
  UserChart* giver = seatOf(MyIO::readString(&message));
  UserChart* receiver = seatOf(MyIO::readString(&message));
  if (!card || !giver || !receiver) return;

  std::erase(giver->thrownCards, card);
  receiver->thrownCards.push_back(card);
  phom::updateThrowCard(*giver);
  phom::updateThrowCard(*receiver);
}

// The result

void PhomLayer::onInfoU(Message& message) {
  UserChart* seat = seatOf(MyIO::readString(&message));
  // Only the list is emptied; no card is moved or hidden here.
  if (seat) seat->eatenCards.clear();
  announce(seat, ResultCode::U);
}

void PhomLayer::onInfoMom(Message& message) { announce(seatOf(MyIO::readString(&message)), ResultCode::Mom); }

void PhomLayer::announce(UserChart* seat, ResultCode code) const {
  if (!seat) return;
  seat->resultCode = code;
  seat->showRank();
}

void PhomLayer::onAllCardPlayerFinish(const std::string& nick, const CardBytes& cards) {
  if (UserChart* seat = seatOf(nick); seat && !seat->isOwn()) keepShownCards(seat, cards);
}

void PhomLayer::onFinishGame(Message& message) {
  settleResults(readGameResults(message));
  for (UserChart* seat : seated()) {
    clearCards(seat->thrownCards);
    const CardList& shown = seatShownCards.at(seat->viewSeat);
    if (shown.empty()) continue;
    // The old hand is hidden before the shown cards are laid out. In the other order a card that
    // is in both lists would end up hidden.
    hideCards(std::exchange(seat->handCards, shown));
    phom::updateArray(*seat);
  }
  countResultMoney();
  showResults();
}

void PhomLayer::loop(float seconds) {
  CardTable::loop(seconds);
  // Without a result the value is 0, so nothing is cleared during a game. Once more than ten
  // seconds have passed, each further call clears again, which changes nothing.
  if (secondsSinceResult().value_or(0) <= ResultSeconds) return;
  for (UserChart* seat : seated()) {
    seat->resultCode = ResultCode::None;
    seat->inVisibleRank();
  }
}
