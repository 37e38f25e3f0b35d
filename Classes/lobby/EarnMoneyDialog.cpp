/*
 * Builds a panel of three rows and moves it in and out of view. `show` puts it in place at once,
 * while `hide` lets it slide away. Both go through `setOpen`, which switches the open flag,
 * touches and keys together, so the panel takes no input from the moment it starts to leave.
 */
#include "lobby/EarnMoneyDialog.h"

#include "Base/TextUtil.h"
#include "controller/ChipAmounts.h"
#include "controller/GameController.h"

namespace {

constexpr Rect Box{625, 0, 175, 417};
// The panel's picture starts at x = 587, so the shift takes it to 887, past the right edge of
// `Box` at 800.
constexpr Point OutOfView{300, 0};
constexpr float SlideSeconds = 0.3F;
constexpr Size RowSize{125, 50};
constexpr float TextSize = 18;

std::string rewardText(std::size_t reward) {
  return Util::convertMoneyToString(controller().chipAmounts.at(reward)) + " chip";
}

}  // namespace

EarnMoneyDialog::EarnMoneyDialog(const Actions& actions) {
  add(sprite(picture::MenuPanel)).anchored(anchor::BottomLeft).at({587, 0});
  add(label("Kiếm chip miễn phí", TextSize)).anchored(anchor::BottomLeft).at({645, 380});
  rows_ = add(make<Menu>());
  addRow(385, picture::EarnLikeIcon, rewardText(amount::LikeReward), actions.like);
  addRow(335, picture::EarnInviteIcon, "Mời bạn bè", actions.invite);
  addRow(285, picture::EarnRateIcon, rewardText(amount::RateReward), actions.rate);

  setPosition(OutOfView);
  setOpen(false);
}

void EarnMoneyDialog::addRow(float top, Picture icon, std::string text, Callback act) {
  const auto look = make<Node>().sized(RowSize).anchored(anchor::Center);
  look->add(sprite(icon)).anchored(anchor::BottomLeft);
  look->add(label(std::move(text), TextSize)).anchored(anchor::Left).at({30, 17});
  const auto choose = [this, act = std::move(act)] {
    playClick();
    act();
    hide();
  };
  // `top` is the row's upper edge, but the item is placed by its centre: 385 gives 385 - 50 + 25 =
  // 360.
  rows_->addItem(look, choose).at(Point{622, top - RowSize.height} + RowSize.center());
  add(sprite(picture::MenuDivider)).anchored(anchor::Top).at({712, top - 60});
}

void EarnMoneyDialog::show() {
  // A slide that is still running would carry the panel out again.
  stopActions();
  setPosition({0, 0});
  setOpen(true);
}

void EarnMoneyDialog::hide() {
  run(action::moveTo(SlideSeconds, OutOfView));
  setOpen(false);
}

void EarnMoneyDialog::setOpen(bool open) {
  isShow_ = open;
  rows_->setTouchEnabled(open);
  setTouchEnabled(open);
  setKeysEnabled(open);
}

bool EarnMoneyDialog::onTouchBegan(const Touch& touch) { return !Box.contains(touch.location); }

void EarnMoneyDialog::onTouchEnded(const Touch& touch) {
  if (!Box.contains(touch.location)) hide();
}
