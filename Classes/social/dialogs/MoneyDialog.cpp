/*
 * Builds the offer from equal columns of icon, caption and button. Both public constructors first
 * delegate to the private one, which creates the panel and `buttons_`, and then add their columns;
 * each button ends in `choose`.
 */
#include "social/dialogs/MoneyDialog.h"

#include "Base/TextUtil.h"
#include "controller/ChipAmounts.h"
#include "controller/GameController.h"

namespace {

std::string gain(const std::string& chips) { return "+" + chips + " chip"; }

}  // namespace

MoneyDialog::MoneyDialog(std::string title) {
  useBaseTouch = false;
  addPanel(790);
  add(label(std::move(title), 18)).wrapped(350).aligned(Align::Center).anchored(anchor::Top).at({400, 328});
  buttons_ = addButtons();
}

MoneyDialog::MoneyDialog(std::string title, std::int64_t rateReward, Callback onView, Callback onInvite,
                         Callback onRate)
    : MoneyDialog(std::move(title)) {
  // The amount is read once, while the dialog is built; a later change in the controller does not
  // reach an open dialog.
  const auto likeReward = Util::convertMoneyToString(controller().chipAmounts[amount::LikeReward]);
  addColumn(250, picture::OfferLikeIcon, "Thích trang", gain(likeReward), std::move(onView));
  addColumn(400, picture::OfferInviteIcon, "Mời bạn bè", "Mời", std::move(onInvite));
  addRateColumn(550, rateReward, std::move(onRate));
}

MoneyDialog::MoneyDialog(std::string title, std::int64_t rateReward, Callback onRate) : MoneyDialog(std::move(title)) {
  // A single column stands at x = 400, under the middle of the title.
  addRateColumn(400, rateReward, std::move(onRate));
}

void MoneyDialog::addRateColumn(float x, std::int64_t reward, Callback onRate) {
  addColumn(x, picture::OfferRateIcon, "Rate 5 sao", gain(Util::convertMoney(reward)), std::move(onRate));
}

void MoneyDialog::addColumn(float x, Picture icon, std::string caption, std::string buttonText, Callback act) {
  add(sprite(icon)).at({x, 253}).unstretched();
  add(label(std::move(caption), 18)).at({x, 213});
  const auto onTap = withClick(this, &MoneyDialog::choose, std::move(act));
  buttons_->addConfirm({x, ButtonRowY}, std::move(buttonText), onTap)->caption()->setFont(font::regular(16));
  add(sprite(picture::PointingHand)).at({x + 45, ButtonRowY - 19}).unstretched();
}

// The callback runs while the dialog is still open. An empty one is skipped, and the button then
// merely closes the dialog.
void MoneyDialog::choose(const Callback& act) {
  if (act) act();
  close();
}
