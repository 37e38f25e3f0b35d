/*
 * Keeps one amount in step between slider, buttons and field, and leaves the arithmetic to
 * `betscale`. Dragging picks a round amount, while minus and plus move on from `amount_`.
 */
#include "table/dialogs/BetDialog.h"

#include "table/dialogs/BetScale.h"

// The initialisers depend on the order of the members in the class: `ownMoney_` is declared first
// and so can be asked for `sliderMaximum_`.
BetDialog::BetDialog(std::function<std::int64_t()> ownMoney, int tableMinimum, AmountHandler onOk)
    : AmountDialog({100, StandardTop}, StandardSize, std::move(onOk)),
      ownMoney_(std::move(ownMoney)),
      sliderMaximum_(betscale::maximumFor(ownMoney_())),
      amount_(tableMinimum) {
  addPanel();
  addAmountField({199, 290}, {.size = {402, 38}, .background = picture::DialogField, .maxLength = 10, .centred = true});

  add(sprite(picture::BetSliderLeftEnd)).anchored(anchor::Right).at({216, 250});
  add(sprite(picture::BetSliderRightEnd)).anchored(anchor::Left).at({584, 250});
  slider_ = addSlider(picture::BetSliderTrack, {0, 0, 368, 4}).at({400, 250});
  // The maximum is at most 5,000,000, which a float still holds exactly.
  slider_->setRange(static_cast<float>(tableMinimum), static_cast<float>(sliderMaximum_));
  slider_->thumb()->undoStretch();

  addStepButtons({167, 250}, {637, 250});
  addChoice(accepting(), closing(), ButtonRowY, 480);
}

void BetDialog::onSub() { stepTo(betscale::stepDown(amount_, ownMoney_())); }

void BetDialog::onPlus() { stepTo(betscale::stepUp(amount_, ownMoney_(), sliderMaximum_)); }

void BetDialog::stepTo(std::int64_t amount) {
  amount_ = amount;
  slider_->setValue(static_cast<float>(amount));
  showAmount(amount);
}

// The thumb stays where the finger has it while the amount snaps. With 2,000,000 chips a thumb at
// 45,000 shows 4000, and plus then goes on to 5000.
void BetDialog::valueChanged(std::int64_t value) {
  amount_ = betscale::amountAt(value, ownMoney_(), sliderMaximum_);
  showAmount(amount_);
}
