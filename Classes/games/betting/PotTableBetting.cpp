// The turn, the player's choices and the others' bets at Liêng and Xì tố.

#include <algorithm>

#include "Base/NumberUtil.h"
#include "games/betting/PotTable.h"
#include "network/wire/MyIO.h"
#include "network/wire/SendData.h"
#include "table/dialogs/ToDialog.h"
#include "table/widgets/OutOfTableDialog.h"

namespace {

using Icon = MoneyXiToLayer::Icon;
using Util::saturatingAdd;
using Util::saturatingSubtract;

constexpr float ActionTextSeconds = 3;
constexpr float RaiseFlightSeconds = 0.8F;
/// Swept chips lie on the pot for a moment before it shows their amount.
constexpr float SweepRestSeconds = 0.2F;

// One timer name for each view seat, so that the captions of two seats run out independently.
std::string actionTextTimer(int viewSeat) { return "actionText" + std::to_string(viewSeat); }

}  // namespace

// The player's turn

void PotTable::addBettingButtons() {
  btFold_ = addAction(picture::ActionNo, picture::ActionNoPressed, "Bỏ  ", handler(this, &PotTable::onSkipTurnButton));
  btRaise_ = addAction(picture::ActionRaise, picture::ActionRaisePressed, "Tố ", handler(this, &PotTable::onToButton));
  btFollow_ = addAction(picture::ActionYes, picture::ActionYesPressed, "Theo", handler(this, &PotTable::onAccepButton));
}

// The game's own hook runs before the turn passes, and also when the nick has no seat here: Xì tố
// sweeps a finished street from it, and that must not hang on who is seated.
void PotTable::setTurn(Message& message) {
  const auto nick = MyIO::readString(&message);
  const Right right{MyIO::readByte(&message)};

  onTurn(right);
  const UserChart* seat = passTurn(nick);
  // Without a seat the turn stays with the nick that was stored before.
  if (!seat) return;
  betting.turnNick = nick;
  if (!seat->isOwn()) return showBtWait();
  if (right == Right::MayFollow || right == Right::MayRaise) setViewTo(choiceFor(right));
}

// While nobody has raised there is nothing to follow, so the raise stands alone. Later a raise is
// offered beside the follow as long as the player has money left and the table has a stake.
PotTable::Choice PotTable::choiceFor(Right right) const {
  if (right != Right::MayRaise) return Choice::Follow;
  if (betting.noRaiseYet) return Choice::Raise;
  return moneyLeft() > 0 && tableBet != 0 ? Choice::FollowOrRaise : Choice::Follow;
}

// Builds the row from the right. For a single choice both pointers name the same button, which is
// then placed once, with the fold beside it. For FollowOrRaise the order from the left is fold,
// follow, raise.
void PotTable::setViewTo(Choice choice) {
  CircleButton* rightmost = choice == Choice::Follow ? btFollow_ : btRaise_;
  CircleButton* besideFold = choice == Choice::Raise ? btRaise_ : btFollow_;
  placeAtRight(rightmost);
  if (besideFold != rightmost) placeLeftOf(besideFold, rightmost);
  placeLeftOf(btFold_, besideFold);
  showOnly({btFold_, besideFold, rightmost});
}

// What remains once the current level is paid. With 1000 at the table, 200 committed and a level
// of 300, 500 is left; if the two sums pass 1000 the result is 0 and not negative.
std::int64_t PotTable::moneyLeft() const {
  const std::int64_t spent = saturatingAdd(betting.myCommitted, betting.currentBet);
  return std::max<std::int64_t>(0, saturatingSubtract(betting.tableMoney, spent));
}

void PotTable::onSkipTurnButton() {
  if (!isInHand()) return;
  playClick();
  SendData::onSendSkipTurn(0, tableId);
  showBtWait();
}

// How a follow is sent is left to the game: Xì tố picks one of two messages by whether there has
// been a raise.
void PotTable::onAccepButton() {
  if (!isInHand()) return;
  playClick();
  sendFollow();
  showBtWait();
}

void PotTable::onToButton() {
  if (!holdsTurn()) return;
  playClick();
  ask(make<ToDialog>(moneyLeft(), tableBet, handler(this, &PotTable::onToOk)));
}

void PotTable::onToOk(std::int64_t amount) {
  // The turn may have passed while the dialog was open, so it is checked again before anything is
  // sent.
  if (!holdsTurn()) return;
  // With 500 left, 600 leads to the all-in question, 500 does so only where the rules ask at the
  // last chip, and 400 goes on to the check for the smallest amount.
  if (amount > moneyLeft() || (amount == moneyLeft() && rules_.asksAtLastChip)) {
    ask(make<OutOfTableDialog>(OutOfTableDialog::Kind::AllIn, handler(this, &PotTable::onTotatca)));
  } else if (!refusesAsTooSmall(amount)) {
    sendRaise(amount);
  }
}

void PotTable::onTotatca() {
  // The sum is worked out anew on confirmation; the amount typed before is not used.
  if (holdsTurn()) sendRaise(moneyLeft());
}

// Keeps the dialog in question_, so that closeQuestion can take it away when the player has not
// answered.
void PotTable::ask(BaseDialog* question) {
  question_ = question;
  openDialog(question);
}

void PotTable::closeQuestion() {
  if (question_) question_->close();
}

// What the players do

UserChart* PotTable::bettorNamed(std::string_view nick) const {
  // A seat that is waiting for the next game counts as no bettor. Callers still book the message's
  // money in the pot before they give up on a missing seat.
  UserChart* seat = seatOf(nick);
  return seat && !seat->waiting ? seat : nullptr;
}

// Adds to the seat's bet of this round and shows the amount as a loss: bets of 100 and 50 make a
// round bet of 150 and show -100 and -50.
void PotTable::putIn(UserChart& seat, std::int64_t amount) {
  auto& roundBet = betting.seatRoundBet.at(seat.viewSeat);
  roundBet = saturatingAdd(roundBet, amount);
  seat.showMoney(saturatingSubtract(0, amount));
}

// Reads the sums through moneyLeft, so a caller has to book the bet first.
void PotTable::playBetSound() const { playSoundEffect(moneyLeft() == 0 ? sound::Declare : sound::Bet); }

void PotTable::onNickCuocNew(Message& message) {
  const std::int64_t amount = MyIO::readLong(&message);
  if (amount < 0) return;  // a refusal, which names nobody
  UserChart* seat = bettorNamed(MyIO::readString(&message));

  // The pot grows before the seat is looked at, or it would fall short when the bettor is not
  // seated here.
  betting.potTotal = saturatingAdd(betting.potTotal, amount);
  if (!seat) return;
  if (seat->isOwn()) betting.myCommitted = saturatingAdd(betting.myCommitted, amount);
  putIn(*seat, amount);
  onBet(*seat);
}

// Unlike a bet, a follow does not touch myCommitted here; onFollow decides whether it counts. The
// plate shows the whole round bet, so 50 after 100 reads 150.
void PotTable::onNickTheoNew(Message& message) {
  const std::int64_t amount = MyIO::readLong(&message);
  UserChart* seat = bettorNamed(MyIO::readString(&message));

  betting.potTotal = saturatingAdd(betting.potTotal, amount);
  if (!seat) return;
  putIn(*seat, amount);
  onFollow(*seat, amount);
  playSoundEffect(sound::Bet);
  setTextActionUser(*seat, "Theo");
  showOnPlate(seat->viewSeat, betting.seatRoundBet.at(seat->viewSeat), Icon::SecondChip);
}

void PotTable::onAddMoreMoneyNew(Message& message) {
  UserChart* seat = bettorNamed(MyIO::readString(&message));
  const std::int64_t level = MyIO::readLong(&message);
  const std::int64_t total = MyIO::readLong(&message);

  // The message brings a running total, so the pot takes the difference: a total of 500 after 300
  // adds 200.
  const std::int64_t growth = saturatingSubtract(total, std::exchange(betting.lastRaiseTotal, total));
  betting.potTotal = saturatingAdd(betting.potTotal, growth);
  betting.noRaiseYet = false;
  // A raise message that repeats the last level is a follow: 300 after 300 reads "Theo", 500 after
  // 300 "Tố thêm". The first one is measured against the level the rules give. The marker moves
  // even without a seat, so the next message compares correctly.
  const bool follows = level == std::exchange(betting.followMarker, level).value_or(rules_.levelBeforeRaises);
  if (!seat) return;

  const int viewSeat = seat->viewSeat;
  // The seat pays the step from its own last level: from 100 to 300 it puts in 200.
  const std::int64_t added = saturatingSubtract(level, std::exchange(betting.seatRaiseLevel.at(viewSeat), level));
  // Must be set before playBetSound, which works out the money left from it.
  betting.currentBet = level;
  putIn(*seat, added);
  onRaise(*seat);
  playBetSound();
  setTextActionUser(*seat, follows ? "Theo" : "Tố thêm");
  showOnPlate(viewSeat, added, follows ? Icon::SecondChip : Icon::FirstChip);

  MoneyXiToLayer& plate = *seatBetPlates.at(viewSeat);
  // The callback reads potTotal when it runs, so bets that came in during the flight are in the
  // amount shown.
  pot_->collectFrom(viewSeat, plate.iconPosition(), RaiseFlightSeconds, [this] { pot_->show(betting.potTotal); });
  plate.startFadeoutLayer();
}

void PotTable::onNickSkipNew(Message& message) {
  UserChart* seat = seatOf(MyIO::readString(&message));
  if (!seat) return;
  --betting.activePlayers;
  playSoundEffect(sound::Fold);
  std::ranges::for_each(seat->handCards, &Cards::turnFaceDown);
  // seatFolded is what sweep reads. The seat's own mark is set only when it holds no cards that
  // could be turned down.
  betting.seatFolded.at(seat->viewSeat) = true;
  seat->folded = seat->handCards.empty();
  seat->update();
  setTextActionUser(*seat, "Úp bài");
}

// Sends the plates' chips to the pot and starts a new round of bets at 0. Returns false and
// changes nothing while an earlier sweep's timer is set.
bool PotTable::sweep(float flightSeconds) {
  if (potTimer_) return false;
  // A flight of 0.8 seconds gives a timer of 1 second.
  potTimer_ = flightSeconds + SweepRestSeconds;
  for (const UserChart* seat : seated()) {
    if (seat->waiting) continue;
    MoneyXiToLayer& plate = *seatBetPlates.at(seat->viewSeat);
    // A folded seat's chips may stay out of the flight, but its plate and round bet are cleared
    // all the same.
    const bool flies = rules_.sweepsFoldedSeats || !betting.seatFolded.at(seat->viewSeat);
    if (flies) pot_->collectFrom(seat->viewSeat, plate.iconPosition(), flightSeconds);
    plate.clear();
    betting.seatRoundBet.at(seat->viewSeat) = 0;
  }
  return true;
}

void PotTable::setTextActionUser(UserChart& seat, std::string text) {
  seat.showCaption(std::move(text));
  // The timer keeps the seat's number and not the seat, which may be gone when the time is up;
  // endActionText then finds none and does nothing.
  after(actionTextTimer(seat.viewSeat), ActionTextSeconds,
        [this, viewSeat = seat.viewSeat] { endActionText(viewSeat); });
}

void PotTable::endActionText(int viewSeat) {
  cancelTimer(actionTextTimer(viewSeat));
  if (UserChart* seat = seatAt(viewSeat)) seat->setUserName();
}
