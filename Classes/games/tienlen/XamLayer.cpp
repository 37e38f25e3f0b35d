/*
 * Adds a phase of declaring to the course of a `TienLenTable` game. Both ways of starting a game
 * let the base class set up the table and then switch to `Declaring`; the first turn switches to
 * `Playing`. The decline button and the confirmed dialog meet in `answer`, where `baoXamDone_`
 * lets one answer through for each call that `onBaoXamNew` receives.
 */
#include "games/tienlen/XamLayer.h"

#include "network/wire/MyIO.h"
#include "network/wire/SendData.h"
#include "table/widgets/OutOfTableDialog.h"

XamLayer::XamLayer(const TableSetup& setup)
    : TienLenTable(setup, {.smartPick = Util::smartGetCardSAM,
                           .handSize = 10,
                           .shownRowLength = 6,
                           .dealSound = sound::DealTen,
                           .skipSound = sound::Fold,
                           .throwAwaitsAnswer = false,
                           .showsWaitingHand = false}) {
  btBaoXam_ = addAction(picture::ActionYes, picture::ActionYesPressed, "Báo sâm", handler(this, &XamLayer::onBtBaoXam));
  btHuyBao_ = addAction(picture::ActionNo, picture::ActionNoPressed, "Hủy báo", handler(this, &XamLayer::onBtHuyBao));
  placeLeftOf(btHuyBao_, btBaoXam_);
}

CardBytes XamLayer::displayOrder(CardBytes thrown) const { return Util::sortSam(thrown); }

void XamLayer::startTableOkNew(Message& message) {
  TienLenTable::startTableOkNew(message);
  openDeclaration();
  // Must follow the base class, whose start ends in `showBtWait` and would replace these buttons.
  showOnly({btBaoXam_, btHuyBao_});
}

void XamLayer::startTableOkView(Message& message) {
  TienLenTable::startTableOkView(message);
  openDeclaration();
}

void XamLayer::openDeclaration() {
  // In this state a touch on the hand selects nothing, since `TienLenTable::onTouchBegan` asks for
  // `Playing`.
  gameState = GameState::Declaring;
  startTimers(TurnSeconds);
}

void XamLayer::onBaoXamNew(Message& message) {
  MyIO::readString(&message);  // a nick, which is not used
  baoXamDone_ = false;
}

void XamLayer::onBtBaoXam() {
  if (!ownSeat()) return;
  playClick();
  openDialog(make<OutOfTableDialog>(OutOfTableDialog::Kind::DeclareSam, handler(this, &XamLayer::onProcessBaoXam)));
}

void XamLayer::onProcessBaoXam() {
  // The first turn may have come while the question was open.
  if (btHuyBao_->visible() && answer(true)) playSoundEffect(sound::Declare);
}

void XamLayer::onBtHuyBao() {
  // The seat is tested first, so that without one the answer is not used up.
  if (!ownSeat() || !answer(false)) return;
  ownSeat()->stopTimeCount();
  playSoundEffect(sound::Fold);
}

/// False when the player may not answer.
bool XamLayer::answer(bool declares) {
  if (std::exchange(baoXamDone_, true)) return false;
  SendData::onBaoXam(tableId, declares);
  showBtWait();
  return true;
}

void XamLayer::onHuyBao(const std::string& nick) {
  if (UserChart* seat = seatOf(nick); seat && !seat->isOwn()) seat->stopTimeCount();
}

void XamLayer::setTurn(Message& message) {
  // The base class makes the same test but returns only from itself; without this one, a late turn
  // would still clear the badges.
  if (gameEnded) return;
  TienLenTable::setTurn(message);
  if (gameState == GameState::Declaring) gameState = GameState::Playing;
  clearBadges();
}

void XamLayer::onFinishGame(Message& message) {
  TienLenTable::onFinishGame(message);
  baoXamDone_ = true;
}

void XamLayer::resetAllUser() {
  TienLenTable::resetAllUser();
  clearBadges();
}

void XamLayer::clearBadges() const {
  for (UserChart* seat : seated()) seat->clearSam();
}
