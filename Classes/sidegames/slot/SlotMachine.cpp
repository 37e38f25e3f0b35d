/*
 * Runs a spin from stake to settlement as a small state machine. `clickRotate` checks the balance,
 * copies the stake to `spinStake_` and starts the reels; `loop` watches them and, once none turns,
 * has the symbols read, scored and reported. `finishTurn` takes the answer, shows it and puts
 * `spinState_` back to Idle, without which no further spin can start. The bar's keys, the line
 * picker and the typed bet change only `stake_`, and `showStake` must follow each change to keep
 * the labels in step.
 */
#include "sidegames/slot/SlotMachine.h"

#include <algorithm>

#include "Base/Keyboard.h"
#include "Base/Texts.h"
#include "controller/GameController.h"
#include "engine/ParticleBurst.h"
#include "lobby/PlayerHeader.h"
#include "network/wire/SendData.h"
#include "sidegames/SideElements.h"
#include "sidegames/slot/CircleLayer.h"
#include "sidegames/slot/HelpSlotDialog.h"
#include "sidegames/slot/LineDialog.h"
#include "sidegames/slot/PayLines.h"

using namespace sidegames;

namespace {

constexpr float MachineScale = 0.65F;
constexpr float NameWidth = 550;
constexpr float LoopSeconds = 1.0F / 45;
constexpr std::int64_t BetStep = 1000;
// Typing reaches at most 99,999,999 a line, which is 1,499,999,985 over 15 lines; the plus key is
// not bound by this.
constexpr int BetDigits = 8;

// The line picker slides out between the reels and the bar.
constexpr int ReelsZ = 1;
constexpr int BarZ = 2;
constexpr int PaytableZ = 10;
constexpr int ConfettiZ = 30;
constexpr int BetFieldZ = 100;

// The room for an amount on the bet key, and in the bar's two windows.
constexpr float BetKeyWidth = 82;
constexpr float WindowWidth = 100;

// Actions are stopped first because the win label may still be pulsing from the settlement before.
void showAmount(const Handle<Label>& readout, std::int64_t chips, float room) {
  readout->stopActions();
  setFittedText(readout, Util::convertMoneyToString(chips), room);
}

}  // namespace

SlotMachine::SlotMachine() : SideScreen(ScreenId::SlotMachine, picture::FestiveBackground) {
  createSpinMachine();
  header_ = add(make<PlayerHeader>(NameWidth)).at({0, 380});
  addBar();
  showStake();

  const Point aboveKeyboard{150, input::Keyboard::getRealContentSize().height};
  betField_ = addField(aboveKeyboard, {.size = {500, 45},
                                       .background = picture::ChatField,
                                       .fontSize = 22,
                                       .maxLength = BetDigits,
                                       .centred = true,
                                       .digits = true,
                                       .returnType = ReturnType::Done,
                                       .watcher = this});
  betField_.z(BetFieldZ).hidden();
  every("loop", LoopSeconds, [this] { loop(); });
}

void SlotMachine::createSpinMachine() {
  add(sprite(picture::SlotCabinet)).anchored(anchor::Bottom).at({400, 0}).scaled(MachineScale);
  for (int reel = 0; reel < slot::ReelCount; ++reel) {
    // Offsets are in the cabinet's own pixels and shrink with it: reel 0 lands at x = 400 - 425 *
    // 0.65 = 123.75, and each further reel 120.25 to the right.
    const Point corner = Point{400, 0} + Point{-425 + 185 * reel, 148} * MachineScale;
    reels_[reel] = add(make<CircleLayer>(slot::ReelSymbolOrders[reel]), ReelsZ).at(corner).scaled(MachineScale);
  }
  payLines_ = add(make<PayLines>(), ReelsZ);
}

void SlotMachine::addBar() {
  // A strip of the cabinet drawn a second time, above the layer of the line picker, so that the
  // picker comes out from behind the rim.
  const auto rimOverPicker = sprite(picture::SlotCabinet, {30, 613, 130, 30});
  add(rimOverPicker, BarZ).anchored(anchor::Bottom).at({135, 0}).scaled(MachineScale);

  const auto buttons = addButtonsWithClose(BarZ);
  const auto addKey = [&](float x, Picture look, Callback act) {
    buttons->addRect({x, 34}, look, {}, withClick(std::move(act))).scaled(MachineScale);
  };
  // The pay table is read at the tap, so the dialog gets the one the controller holds at that
  // moment.
  addKey(63, picture::SlotHelpButton,
         [this] { openSideDialog(make<HelpSlotDialog>(controller().slotPayTable), PaytableZ); });
  addKey(135, picture::SlotLinesButton, [this] { openLinePicker(); });
  addKey(208, picture::SlotMinusButton, [this] { stepBet(-BetStep); });
  addKey(291, picture::SlotBetButton, [this] { typeBet(); });
  addKey(374, picture::SlotPlusButton, [this] { stepBet(BetStep); });
  addKey(711, picture::SlotSpinButton, [this] { clickRotate(); });

  add(boldLabel("Quay", 30), BarZ).at({711, 40}).unstretched();
  linesLabel_ = addReadout("Dòng", 135);
  betLabel_ = addReadout("Mức đặt", 291);
  totalBetLabel_ = addReadout("Tổng đặt", 466);
  winLabel_ = addReadout("Vừa thắng", 586);
}

Handle<Label> SlotMachine::addReadout(std::string title, float x) {
  add(label(std::move(title), 18), BarZ).at({x, 48}).unstretched();
  return add(boldLabel("0", 22, {246, 248, 108}), BarZ).at({x, 24}).unstretched();
}

void SlotMachine::openLinePicker() {
  openSideDialog(make<LineDialog>(stake_.activeLines, handler(this, &SlotMachine::updateShowLine)), ReelsZ);
}

void SlotMachine::updateShowLine(int lines) {
  stake_.activeLines = lines;
  payLines_->preview(lines);
  showStake();
}

void SlotMachine::stepBet(std::int64_t change) {
  // Stops at zero: a typed bet of 1500 steps down to 500, then to 0, and from there up to 1000.
  stake_.betPerLine = std::max<std::int64_t>(stake_.betPerLine + change, 0);
  showStake();
}

void SlotMachine::typeBet() {
  betField_->setVisible(true);
  betField_->showKeyboard();
}

void SlotMachine::onReturn(EditText* field, ReturnType /*code*/) {
  // A refused text leaves the former bet in force.
  if (!isAllDigits(field->getText())) return refuse(texts::DigitsOnly);
  stake_.betPerLine = Util::leadingInteger(field->getText());
  showStake();
}

void SlotMachine::showStake() {
  linesLabel_->setText(std::to_string(stake_.activeLines));
  showAmount(betLabel_, stake_.betPerLine, BetKeyWidth);
  showAmount(totalBetLabel_, stake_.total(), WindowWidth);
}

void SlotMachine::clickRotate() {
  // Covers the wait for the server as well as the turning, since the controls are released as soon
  // as the reels stop.
  if (spinState_ != SpinState::Idle) return refuse("Vui lòng chờ server cập nhật kết quả.");
  if (controller().ownInfo().money < stake_.total()) {
    return refuse("Tài khoản của bạn không đủ để thực hiện chức năng này.");
  }
  playSoundEffect(sound::SlotSpin);
  // The flag alone would leave the controls live until the controller's next tick.
  controller().isSideModal = true;
  disableControl();

  spinState_ = SpinState::Turning;
  // Drawing, scoring and reporting all use this copy, so the stake reported is the one just
  // checked against the balance, even if `stake_` changes meanwhile.
  spinStake_ = stake_;
  const auto steps = slot::drawSteps(spinStake_, controller().slotWinRate);
  for (int reel = 0; reel < slot::ReelCount; ++reel) reels_[reel]->startCircle(steps[reel]);
  // Ends a line preview or the blinking of the last win, which would otherwise lie over turning
  // reels.
  payLines_->clear();
}

void SlotMachine::loop() {
  // The flag is cleared only while this screen is the current one; under another screen it stays
  // set, and the header catches up later.
  if (controller().current == this && std::exchange(controller().isXUpdateMoneyPlayer, false)) header_->refreshMoney();

  const auto turns = [](const Handle<CircleLayer>& reel) { return reel->isAnimation(); };
  // The state check lets this fire once a spin: `endRotate` leaves Turning, so later ticks pass by
  // although the reels still stand.
  if (spinState_ == SpinState::Turning && std::ranges::none_of(reels_, turns)) endRotate();
}

void SlotMachine::endRotate() {
  // Set before the result is sent, because `finishTurn` ignores an answer that comes in any other
  // state.
  spinState_ = SpinState::AwaitingSettlement;
  playSoundEffect(sound::SlotStop);
  controller().isSideModal = false;
  processResultSlotMachine();
}

// Needs reels at rest, as it takes the symbols in view from them. The winning lines are kept until
// the server has answered.
void SlotMachine::processResultSlotMachine() {
  slot::Grid grid{};
  for (int row = 0; row < slot::RowCount; ++row) {
    for (int reel = 0; reel < slot::ReelCount; ++reel) grid[row][reel] = reels_[reel]->symbolAt(row);
  }
  auto outcome = slot::evaluate(grid, spinStake_, controller().slotPayTable);
  winningLines_ = std::move(outcome.winningLines);
  SendData::sendSlotMachine(spinStake_.total(), outcome.totalWin);
}

void SlotMachine::finishTurn(const std::optional<SpinSettlement>& settlement) {
  if (spinState_ != SpinState::AwaitingSettlement) return;
  spinState_ = SpinState::Idle;
  // After a refusal the win reads 0 and the kept lines are not shown; the next spin overwrites
  // them.
  if (!settlement) return showAmount(winLabel_, 0, WindowWidth);

  const auto [debit, credit] = *settlement;
  // The credit counts by itself and is not set off against the debit. A spin without a stake, 0
  // and 0, gets confetti too; the toast is left for a debit with no credit.
  if (credit > 0 || (debit == 0 && credit == 0)) {
    throwConfetti();
  } else {
    ToastCustom::show("Bạn bị trừ " + Util::convertMoneyToString(debit) + " chip vào tài khoản.");
  }
  showAmount(winLabel_, credit, WindowWidth);
  // Has to come after `showAmount`, which stops all actions of the label and would end the pulse
  // at once.
  winLabel_->run(pulse(0.3F, 1.5F));
  payLines_->showWins(std::move(winningLines_));
}

void SlotMachine::throwConfetti() {
  const auto burst = make<engine::ParticleBurst>(engine::ParticleBurst::Recipe::load("Particles/WinBurst.json"));
  add(burst, ConfettiZ).at({586, 40})->run(action::moveTo(0.65F, {50, 430}));
}

void SlotMachine::onExit() {
  // Leaving in mid-spin means `endRotate` will not release the controls, so it is done here. The
  // controller may already be gone when the game is torn down.
  if (spinState_ == SpinState::Turning && Controller::GameController::exists()) controller().isSideModal = false;
}
