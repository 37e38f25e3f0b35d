/*
 * Runs the parts of a card game that are the same whatever its rules. A deal or a view starts with
 * resetTable and beginGame, which copies each balance into seatMoney. settleResults books a result
 * from those copies, and showResults then starts two timers that loop runs out. The buttons follow
 * the same course: one click handler serves them all, and showOnly sets the visibility of the
 * whole row at once.
 */
#include "games/CardTable.h"

#include <algorithm>

#include "Base/NumberUtil.h"
#include "controller/GameController.h"
#include "network/wire/MyIO.h"
#include "network/wire/SendData.h"
#include "table/widgets/ContinueLayer.h"

namespace {

constexpr float LoopSeconds = 0.8F;
constexpr float ActionGap = 15;

}  // namespace

// The braces evaluate their items from left to right, so the three reads follow the order of the
// message; an ordinary function call would not promise that.
GameResult readGameResult(Message& message) {
  return {MyIO::readString(&message), ResultCode{MyIO::readByte(&message)}, MyIO::readLong(&message)};
}

std::vector<GameResult> readGameResults(Message& message) {
  return readList(message, MyIO::readByte(&message), readGameResult);
}

CardTable::CardTable(const TableSetup& setup, const TableRules& rules)
    : PlayLayer(setup), cardPool(*this, rules.cardOrder), rules_(rules) {
  // onStartClick looks at the game state and the own seat, not at which of the four buttons was
  // tapped.
  const Callback onTap = handler(this, &CardTable::onStartClick);
  btStart = addAction(picture::ActionStart, picture::ActionStartPressed, "Bắt đầu", onTap);
  btReady = addAction(picture::ActionReady, picture::ActionReadyPressed, "Sẵn sàng", onTap);
  btUnready = addAction(picture::ActionUnready, picture::ActionUnreadyPressed, "K.Sẵn sàng", onTap);
  btContinue = addAction(picture::ActionContinue, picture::ActionContinuePressed, "Tiếp tục", onTap);
  // Its right end lies at 780 - 15 = 765, one gap further in than the others.
  placeAtRight(btReady, ActionRowRight - ActionGap);
  continueLayer->setPosition(btContinue->position());
  lbWait = add(label("Xin chờ ...", 20)).anchored(anchor::Right).at({rules.waitLabelRight, ActionRowY}).hidden();
  // The label does not come from addAction, so it has to join the list by hand for showOnly to
  // reach it.
  actionControls_.emplace_back(lbWait);

  // With startWaitsForRequest, a flag left set from before would make the start and ready buttons
  // dead.
  controller().isRequestServer = false;
  setTouchEnabled(true);
  every("loop", LoopSeconds, [this](float seconds) { loop(seconds); });
}

bool CardTable::onTouchBegan(const Touch& touch) {
  if (!controlDisabled) onClickMyNick(touch.location);
  return true;
}

// The action buttons

Handle<CircleButton> CardTable::addAction(Picture normal, Picture pressed, std::string title, Callback onTap) {
  auto button = buttons->addCircle({}, normal, pressed, std::move(title), std::move(onTap)).hidden();
  placeAtRight(button);
  actionControls_.emplace_back(button);
  return button;
}

void CardTable::placeAtRight(CircleButton* button, float right) {
  // With a getSizeWidth of 120 and a width of 40, x is 780 - 120 + 20 = 680.
  button->setPosition({right - button->getSizeWidth() + button->width() / 2, ActionRowY});
}

void CardTable::placeLeftOf(CircleButton* button, const CircleButton* neighbour) {
  // The neighbour must already have its place, as its x is read here once and not followed later.
  button->setPosition({neighbour->x() - button->getSizeWidth() - ActionGap, ActionRowY});
}

void CardTable::showOnly(std::initializer_list<Node*> controls) {
  // Controls are matched by address. One that never joined actionControls_ is not touched, and an
  // empty list hides the whole row.
  for (const auto& control : actionControls_) control->setVisible(std::ranges::count(controls, control.get()) > 0);
}

// Seats

void CardTable::addUser(const SeatRecord& record) {
  // The base call comes first because ownSeat() is dereferenced below.
  PlayLayer::addUser(record);
  seatMoney.at(record.viewSeat) = record.money;
  if (record.viewSeat != seat::Own) return;
  record.waiting ? showBtWait() : offerStartOrReady(*ownSeat());
}

void CardTable::onSeatLeaving(UserChart& seat) {
  for (CardList* cards : {&seat.handCards, &seat.eatenCards, &seatShownCards.at(seat.viewSeat)}) clearCards(*cards);
}

void CardTable::onKick() {
  PlayLayer::onKick();
  clearMoneyFinishLayer();
  showOnly({});
}

// Start, ready and continue

void CardTable::offerStartOrReady(const UserChart& own) { own.master ? showBtStart() : showBtReady(true); }

void CardTable::onChangeMaster(const std::string& nick) {
  PlayLayer::onChangeMaster(nick);
  if (gameState == GameState::Waiting && ownSeat() && ownSeat()->master) showBtStart();
}

void CardTable::onResetAllReady() {
  PlayLayer::onResetAllReady();
  // showsResult is virtual, so a game that delays its reveal can keep its buttons unchanged during
  // the delay as well.
  if (!showsResult() && ownSeat()) offerStartOrReady(*ownSeat());
}

void CardTable::processReadyClient(int viewSeat) {
  PlayLayer::processReadyClient(viewSeat);
  controller().isRequestServer = false;
  // Offers the opposite of the present state, in place of the wait label that requestStartOrReady
  // put up. After a result "Tiếp tục" has to stay.
  if (viewSeat == seat::Own && gameState != GameState::Finished) showBtReady(!ownSeat()->ready);
}

void CardTable::onStartClick() {
  if (rules_.startClicks) playClick();
  UserChart* own = ownSeat();
  if (!own || (rules_.startWaitsForRequest && controller().isRequestServer)) return;
  gameState == GameState::Finished ? continueAfterResult(*own) : requestStartOrReady(*own);
}

void CardTable::continueAfterResult(UserChart& own) {
  resetAllUser();
  hideCards(cardPool.all());
  // The offer precedes the request, since a request that goes out swaps the offered button for the
  // wait label. The other way round, the button would return while the answer is still awaited.
  offerStartOrReady(own);
  if (!own.master && rules_.continueDeclaresReady) requestStartOrReady(own);
  own.ready = false;
  gameState = GameState::Waiting;
}

void CardTable::requestStartOrReady(const UserChart& own) {
  // Marks the request as pending and drops any further tap until the mark is cleared, as
  // settleResults does.
  if (std::exchange(startPending, true)) return;
  controller().isRequestServer = true;
  if (own.master) return SendData::onStartGame(0, tableId);
  SendData::onReady(tableId, !own.ready);
  showBtWait();
}

// The course of a game

void CardTable::resetTable() {
  resetAllUser();
  resetAllCard();
}

void CardTable::resetAllUser() {
  clearMoneyFinishLayer();
  winnerSeat = seat::None;
  // A countdown left over from the last result would otherwise hide the cards of the new hand.
  finishCountdown_ = finishHideElapsed_ = std::nullopt;
  seatShownCards = {};
  for (UserChart* seat : seated()) {
    seat->resultCode = ResultCode::None;
    seat->inVisibleRank();
    seat->update();
    // This only empties the lists. The cards themselves are dealt with by the callers, through
    // resetAllCard or hideCards.
    seat->handCards = seat->thrownCards = seat->eatenCards = {};
  }
}

void CardTable::beginGame(int cardCount) {
  gameState = GameState::Playing;
  gameEnded = false;
  controller().isRequestServer = false;
  controller().removeDialog();
  for (UserChart* seat : seated()) {
    // Must be worked out before the next line clears the ready mark it depends on.
    seat->waiting = !seat->ready && !seat->master;
    seat->setReady(false);
    seat->resultCode = ResultCode::None;
    seat->cardCount = seat->isOwn() || seat->waiting ? 0 : cardCount;
    seat->update();
    seat->setMoney();
    // settleResults starts from this copy, so changes to seat->money during the hand do not count
    // twice.
    seatMoney.at(seat->viewSeat) = seat->money;
  }
}

void CardTable::startTimers(float seconds) {
  for (UserChart* seat : seated()) {
    seat->turnSeconds = seconds;
    if (!seat->waiting) seat->startTimeCount();
  }
}

UserChart* CardTable::passTurn(std::string_view nick, float seconds) {
  for (UserChart* seat : seated()) {
    // If nobody has that nick, every seat loses the turn and all timers stop.
    seat->hasTurn = seat->nick == nick;
    seat->turnSeconds = seat->hasTurn ? seconds : 0;
    seat->hasTurn ? seat->startTimeCount() : seat->stopTimeCount();
    seat->update();
  }
  return seatOf(nick);
}

bool CardTable::isOwnTurn() const {
  const UserChart* own = ownSeat();
  return own && gameState == GameState::Playing && own->hasTurn && !own->waiting;
}

void CardTable::keepShownCards(UserChart* seat, const CardBytes& cards) {
  if (!seat) return;
  seat->stopTimeCount();
  // Appends, so a second announcement for a seat adds to the first; resetAllUser empties the
  // lists.
  std::ranges::copy(cardPool.findAll(cards), std::back_inserter(seatShownCards.at(seat->viewSeat)));
}

// Results

void CardTable::settleResults(const std::vector<GameResult>& results) {
  gameEnded = true;
  startPending = controller().isRequestServer = false;
  for (UserChart* seat : seated()) {
    // Saved before the loop below overwrites the money, because countResultMoney counts up or down
    // from it.
    moneyBeforeResult_.at(seat->viewSeat) = seat->money;
    seat->waiting = true;
    seat->hasTurn = false;
    seat->stopTimeCount();
  }
  for (const auto& [nick, code, change] : results) {
    UserChart* seat = seatOf(nick);
    if (!seat) continue;
    // A balance of 100 with a change of -150 gives -50, so the seat shows 0, and for the own seat
    // the player's account is set to 0 too. The addition saturates instead of overflowing.
    const std::int64_t balance = Util::saturatingAdd(seatMoney.at(seat->viewSeat), change);
    seat->money = std::max<std::int64_t>(balance, 0);
    if (balance < 0 && seat->isOwn()) controller().player.setMoney(0);
    seat->waiting = false;
    seat->resultCode = code;
    seat->finishChange = change;
    // If several lines win, the last one in the message decides winnerSeat.
    if (isWinning(code)) winnerSeat = seat->viewSeat;
  }
  playSoundEffect(sound::ChipsClink);
}

void CardTable::countResultMoney() {
  for (UserChart* seat : seated()) {
    seat->update();
    seat->showFinishMoney(moneyBeforeResult_.at(seat->viewSeat));
  }
}

void CardTable::showResults() {
  if (!ownSeat()) return;
  gameState = GameState::Finished;
  showBtContinue();
  runActionMoneyFinishLayer();
  finishCountdown_ = rules_.figureSeconds;
  finishHideElapsed_ = 0;
}

void CardTable::loop(float seconds) {
  countDownFigures(seconds);
  countDownCards(seconds);
}

void CardTable::countDownFigures(float seconds) {
  if (!finishCountdown_) return;
  *finishCountdown_ -= seconds;
  // With the default 5 seconds and ticks of 0.8, 0.2 is left after six ticks, so the figures go at
  // the seventh.
  if (*finishCountdown_ > 0) return;
  finishCountdown_.reset();
  clearMoneyFinishLayer();
}

bool CardTable::countDownCards(float seconds) {
  if (!finishHideElapsed_) return false;
  *finishHideElapsed_ += seconds;
  // This timer counts up, unlike the other, because secondsSinceResult hands out its value.
  if (*finishHideElapsed_ <= rules_.shownCardSeconds) return false;
  finishHideElapsed_.reset();
  hideCards(cardPool.all());
  return true;
}
