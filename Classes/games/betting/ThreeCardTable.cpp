/*
 * Runs a table where each hand of three is dealt face down and turned by touch, by a button or by
 * server message. A deal fills a seat's handCards in sorted order, and the turning methods and the
 * wire messages address cards by their index in that order. An opening that arrives before its
 * deal waits in openIndex_, and touchedCard_ carries a dragged card from one touch event to the
 * next. Hands shown at the end are kept as they arrive and laid out by onFinishGame, after the
 * results are settled.
 */
#include "games/betting/ThreeCardTable.h"

#include <algorithm>

#include "controller/GameController.h"
#include "network/wire/MyIO.h"
#include "network/wire/SendData.h"
#include "table/dialogs/ToDialog.h"

namespace {

constexpr int HandSize = 3;
constexpr float TurningSeconds = 20;
constexpr float PlateMargin = 210;

GameResult readResultWithRemarks(Message& message) {
  // This byte and the remarks below have to be read although nothing uses them, or the next result
  // in the list would start at the wrong place.
  MyIO::readByte(&message);  // not used
  GameResult result = readGameResult(message);
  readList(message, MyIO::readByte(&message), MyIO::readString);  // remarks, which are not shown
  return result;
}

/// Sounds once, when the first card turns.
void turnAllFaceUp(const CardList& hand) {
  // An empty hand counts as open and makes no sound.
  if (!std::ranges::all_of(hand, &Cards::faceUp)) playSoundEffect(sound::CardSlap);
  std::ranges::for_each(hand, &Cards::turnFaceUp);
}

}  // namespace

ThreeCardTable::ThreeCardTable(const TableSetup& setup, const ThreeCardRules& rules)
    : BettingTable(setup, {.figureSeconds = 10, .startWaitsForRequest = false}, PlateMargin), rules_(rules) {
  btBet_ = addAction(picture::ActionRaise, picture::ActionRaisePressed, "Đặt cược",
                     withClick(this, &ThreeCardTable::onCuocBien));
  // Lies where btContinue lies, so the two must not be shown together.
  btFlipAll_ = addAction(picture::ActionTurnCards, picture::ActionTurnCardsPressed, "Lật hết",
                         handler(this, &ThreeCardTable::onFaceUpAll))
                   .at(btContinue->position());
}

// Buttons

void ThreeCardTable::showBtReady(bool offerReady) { offerReady ? showWithStake(btReady) : showOnly({btUnready}); }
// The master is staked against and gets no stake button. Needs an own seat.
void ThreeCardTable::showBtContinue() { ownSeat()->master ? showOnly({btContinue}) : showWithStake(btContinue); }

// The stake button is placed anew on each call, because its neighbour is btReady at one time and
// btContinue at another.
void ThreeCardTable::showWithStake(CircleButton* button) {
  placeLeftOf(btBet_, button);
  showOnly({button, btBet_});
}

void ThreeCardTable::onChangeMaster(const std::string& nick) {
  BettingTable::onChangeMaster(nick);
  if (ownSeat() && ownSeat()->master) btBet_->setVisible(false);
  clearPlates();  // The stakes were against the old master.
}

void ThreeCardTable::onResetAllReady() {
  BettingTable::onResetAllReady();
  controller().isRequestServer = false;
}

void ThreeCardTable::onCuocBien() {
  if (ownSeat()) openDialog(make<ToDialog>(smallestBalance(), tableBet, handler(this, &ThreeCardTable::sendStake)));
}

void ThreeCardTable::sendStake(std::int64_t amount) {
  // The player may have left the seat while the dialog was open.
  if (!ownSeat() || refusesAsTooSmall(amount)) return;
  SendData::onSendMoneyCuocBC(tableId, amount);
  playSoundEffect(sound::Stake);
}

// Tells the server once for the whole hand and turns the cards without waiting for an answer. The
// click sounds only when the press counts.
void ThreeCardTable::onFaceUpAll() {
  const UserChart* own = ownSeat();
  if (!own || own->waiting || gameState != GameState::Playing) return;
  playClick();
  SendData::onPlayerFinishgame(0, tableId);
  std::ranges::for_each(own->handCards, &Cards::turnFaceUp);
}

// The course of a game

void ThreeCardTable::onUpdateBetMoneyPlayer(const std::string& nick, std::int64_t stake) {
  if (const UserChart* seat = seatOf(nick)) showOnPlate(seat->viewSeat, stake, MoneyXiToLayer::Icon::FirstChip);
}

// A player in the game gets the button that turns the hand; the viewer's start below shows the
// waiting state instead.
void ThreeCardTable::startTableOkNew(Message&) {
  updateUiStartTableOk();
  showOnly({btFlipAll_});
}

void ThreeCardTable::startTableOkView(Message&) {
  updateUiStartTableOk();
  showBtWait();
}

void ThreeCardTable::updateUiStartTableOk() {
  resetTable();
  beginGame();
  startTimers(TurningSeconds);
}

// Openings and a dragged card belong to the old hand. A pointer left in touchedCard_ would let the
// next touch move a card that is no longer held.
void ThreeCardTable::resetAllUser() {
  BettingTable::resetAllUser();
  openIndex_ = {};
  touchedCard_ = nullptr;
}

void ThreeCardTable::onSeatLeaving(UserChart& seat) {
  BettingTable::onSeatLeaving(seat);
  // An opening left here would turn a card of whoever sits down at this place next.
  openIndex_.at(seat.viewSeat).reset();
}

void ThreeCardTable::onAllCardUserNew(Message& message) {
  UserChart* seat = seatOf(MyIO::readString(&message));
  // The sorted order fixes the indexes that onOpenCardNew and turnOwnCardAt work with, so it must
  // stay the same through the game.
  const CardList cards = cardPool.findAll(sortedCards(readCardBytes(message)));
  // Comes before the check for the seat: where each deal is heard, one for a nick without a seat
  // sounds too.
  if (rules_.hearsEveryDeal || (seat && seat->isOwn())) playSoundEffect(sound::DealShortHand);
  if (!seat) return;
  for (Cards* card : cards) {
    seat->handCards.push_back(card);
    card->turnFaceDown();
  }
  updateArray(*seat, Arrival::OneByOne);
}

// Opens one card or the whole hand. An index of 0 to 2 is stored first; with no cards yet it waits
// there. If 1 came before the deal, a later message with an index out of range turns just card 1.
// With nothing stored, such a message turns the whole hand.
void ThreeCardTable::onOpenCardNew(Message& message) {
  const UserChart* seat = seatOf(MyIO::readString(&message));
  const int named = MyIO::readByte(&message);
  if (!seat) return;
  auto& waiting = openIndex_.at(seat->viewSeat);
  if (named >= 0 && named < HandSize) waiting = named;
  if (seat->handCards.empty()) return;

  // Taking the index out makes it count once.
  const auto index = std::exchange(waiting, std::nullopt);
  if (!index) return turnAllFaceUp(seat->handCards);
  playSoundEffect(sound::CardSlap);
  // The index was checked against a full hand, but this one may be shorter.
  if (*index < std::ssize(seat->handCards)) seat->handCards[*index]->turnFaceUp();
}

void ThreeCardTable::onAllCardPlayerFinish(const std::string& nick, const CardBytes& cards) {
  keepShownCards(seatOf(nick), sortedCards(cards));
}

void ThreeCardTable::onFinishGame(Message& message) {
  settleResults(readList(message, MyIO::readByte(&message), readResultWithRemarks));
  // A card in the player's fingers goes back to its place.
  if (std::exchange(touchedCard_, nullptr)) updateArray(*ownSeat(), Arrival::Together);
  // Taking the kept cards out leaves none behind to be shown again after the next game.
  for (const UserChart* seat : seated()) showCard(*seat, std::exchange(seatShownCards.at(seat->viewSeat), {}));
  countResultMoney();
  showResults();
}

// Where the cards lie

Point ThreeCardTable::placeOf(int viewSeat, int index, int count) const {
  // Side seats start at a fixed point. For the others, without centresRows, a shorter hand starts
  // where a hand of three would.
  const Point start = seat::isAtSide(viewSeat) ? Point{viewSeat == seat::Right ? 595 : 137, 265}
                                               : centredRowStart(viewSeat, rules_.centresRows ? count : HandSize);
  return placeInRow(viewSeat, start, index);
}

void ThreeCardTable::updateArray(const UserChart& seat, Arrival arrival) const {
  const int count = static_cast<int>(seat.handCards.size());
  for (int i = 0; i < count; ++i) {
    // Dealt one by one, three cards wait one, two and three slide times; together, each waits one.
    const float delay = SlideSeconds * (arrival == Arrival::OneByOne ? i + 1 : 1);
    seat.handCards[i]->layAt(placeOf(seat.viewSeat, i, count), i + 1, SlideSeconds, delay);
  }
}

void ThreeCardTable::showCard(const UserChart& seat, const CardList& cards) const {
  // Ten layers for each seat keep the rows from mixing: seat 2 uses 21 to 23, seat 3 uses 31 to
  // 33.
  constexpr int ZPerSeat = 10;
  const int count = static_cast<int>(cards.size());
  for (int i = 0; i < count; ++i) {
    // Other players' cards start from the card icon at their seat; the own ones slide from where
    // they lie.
    if (!seat.isOwn()) cards[i]->placeAt(seat.cardIconPosition());
    cards[i]->layAt(placeOf(seat.viewSeat, i, count), seat.viewSeat * ZPerSeat + i + 1, SlideSeconds);
    cards[i]->turnFaceUp();
  }
}

// Turning the own cards

bool ThreeCardTable::takesCardTouches() const {
  return !controlDisabled && gameState == GameState::Playing && ownSeat();
}

// Takes touches in the band of the own row and leaves the rest to the base class. A touch in the
// band is claimed even when no card lies under it.
bool ThreeCardTable::onTouchBegan(const Touch& touch) {
  touchedCard_ = nullptr;
  const float height = touch.location.y - centredRowStart(seat::Own, HandSize).y;
  if (!takesCardTouches() || height <= 0 || height >= Cards::Box.height) return BettingTable::onTouchBegan(touch);
  touchedCard_ = cardUnder(ownSeat()->handCards, touch.location.x);
  return true;
}

void ThreeCardTable::onTouchMoved(const Touch& touch) {
  if (touchedCard_ && takesCardTouches()) touchedCard_->placeAt(touch.location - Cards::Grip);
}

// The card is looked up anew by where the finger lifts, and is turned only if that is within the
// row. The hand is laid back in place in either case.
void ThreeCardTable::onTouchEnded(const Touch& touch) {
  if (!std::exchange(touchedCard_, nullptr) || !ownSeat()) return;
  const float height = touch.location.y - centredRowStart(seat::Own, HandSize).y;
  if (takesCardTouches() && height >= 0 && height < Cards::Box.height) turnOwnCardAt(touch.location.x);
  updateArray(*ownSeat(), Arrival::Together);
}

// A card just turned is still among faceDown, but flipping. When the third card is touched after
// two have opened, nothing else is left face down and the finish message goes out; after the first
// touch two cards still lie still, and the single card is announced. An empty faceDown also counts
// as finished.
void ThreeCardTable::turnOwnCardAt(float x) const {
  const CardList& hand = ownSeat()->handCards;
  CardList faceDown = hand;
  std::erase_if(faceDown, [](const Cards* card) { return card->faceUp(); });
  Cards* turned = cardUnder(faceDown, x);
  if (turned) turned->turnFaceUp();

  // The server takes the last card's turn from the message that all are open.
  if (std::ranges::all_of(faceDown, &Cards::flipping)) {
    SendData::onPlayerFinishgame(0, tableId);
  } else if (turned) {
    // The index is taken from the whole hand: with the first card open, the second is 0 in
    // faceDown but 1 for the server.
    SendData::onOpenCard(tableId, static_cast<int>(std::ranges::find(hand, turned) - hand.begin()));
  }
}
