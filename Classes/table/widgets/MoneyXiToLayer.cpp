/*
 * Shows an amount beside an icon and counts a rise up on the label. `targetAmount_` holds the last
 * amount asked for, from which the next count starts, while `shownAmount_` follows the running
 * figure. `clear` therefore resets the target as well as the text.
 */
#include "table/widgets/MoneyXiToLayer.h"

#include <algorithm>

#include "Base/NumberUtil.h"
#include "Base/TextUtil.h"

namespace {

constexpr int ChipSize = 26;
constexpr float Gap = 5;
constexpr int CountingSteps = 10;
constexpr float CountingStepSeconds = 0.05F;
constexpr float FadeoutSeconds = 4;
constexpr std::string_view FadeoutTimer = "fadeout";

Handle<Sprite> pictureOf(MoneyXiToLayer::Icon icon) {
  if (icon == MoneyXiToLayer::Icon::Pot) return sprite(picture::Pot).scaled(0.4F).unstretched();
  const Rect cell{static_cast<int>(icon) * ChipSize, 0, ChipSize, ChipSize};
  return sprite(picture::BetChipsSheet, cell).scaled(0.86F).unstretched();
}

}  // namespace

MoneyXiToLayer::MoneyXiToLayer() : icon_(add(pictureOf(Icon::FirstChip))), amountLabel_(add(label("", 16))) {
  setVisible(false);
}

void MoneyXiToLayer::setTextMoney(std::int64_t amount, Icon icon) {
  // A fade-out still pending from the last amount would hide this one.
  cancelTimer(FadeoutTimer);
  setVisible(true);
  remove(std::exchange(icon_, add(pictureOf(icon))));
  amountLabel_->stopActions();
  amountLabel_->setText(Util::convertMoneyToString(amount));
  // Measured while the label holds the final amount, so the plate stays still as the shorter
  // figures count up.
  updatePosition();

  // The count starts from the previous target, even if the label had not yet reached it.
  shownAmount_ = std::exchange(targetAmount_, amount);
  // From 100 to 1255 the step is 115: ten steps reach 1250, and an eleventh is capped at 1255. A
  // fall, or a rise below 10, gives no positive step and shows at once.
  stepAmount_ = Util::saturatingSubtract(amount, shownAmount_) / CountingSteps;
  if (stepAmount_ <= 0) return;
  amountLabel_->setText(Util::convertMoneyToString(shownAmount_));
  amountLabel_->run(action::forever(
      action::sequence({action::delay(CountingStepSeconds), action::call([this, amount] { showMoney(amount); })})));
}

void MoneyXiToLayer::showMoney(std::int64_t target) {
  shownAmount_ = std::min(Util::saturatingAdd(shownAmount_, stepAmount_), target);
  if (shownAmount_ == target) amountLabel_->stopActions();
  amountLabel_->setText(Util::convertMoneyToString(shownAmount_));
}

void MoneyXiToLayer::clearText() {
  amountLabel_->stopActions();
  amountLabel_->setText("");
  updatePosition();
}

void MoneyXiToLayer::clear() {
  setVisible(false);
  clearText();
  resetTmpMoney();
}

void MoneyXiToLayer::startFadeoutLayer() {
  after(FadeoutTimer, FadeoutSeconds, [this] { setVisible(false); });
}

// Centres the pair on the node: an icon 22 wide and a text 40 wide make a group of 67, with the
// icon's middle at -22.5 and the text's at 13.5.
void MoneyXiToLayer::updatePosition() {
  const float iconWidth = icon_->scaledSize().width;
  groupWidth_ = iconWidth + Gap + amountLabel_->width();
  icon_->setX((iconWidth - groupWidth_) / 2);
  amountLabel_->setX((iconWidth + Gap) / 2);
}
