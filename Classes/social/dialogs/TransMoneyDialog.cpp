/*
 * Collects a nick and an amount and sends them as one transfer. `isShow` follows the living
 * dialog, so that `open` can refuse a second one, and the keyboard's Next key leads from the first
 * field to the other.
 */
#include "social/dialogs/TransMoneyDialog.h"

#include "Base/TextUtil.h"
#include "controller/GameController.h"
#include "network/wire/SendData.h"

namespace {
constexpr int LongestNick = 30;
// Twelve digits reach 999,999,999,999, beyond 32 bits, hence the 64-bit `getValue`.
constexpr int LongestAmount = 12;
}  // namespace

void TransMoneyDialog::open(BaseLayer& opener, const std::string& receiver) {
  if (isShow) return;
  showDialog(make<TransMoneyDialog>(receiver), tag::Popup, z::Popup);
  opener.disableControl();
}

TransMoneyDialog::TransMoneyDialog(const std::string& receiver) : BaseDialog({100, 368}, {600, 255}) {
  isShow.track(this);
  addPanel();
  addTitle("CHUYỂN CHIP")->setY(358);

  receiver_ = addLineField("Người nhận", 0).at({199, 274});
  // The limit is for typing, and must not cut the nick that was given.
  receiver_->setText(receiver);
  // Set after the text, so a longer nick passed to the constructor stays whole.
  receiver_->setMaxLenght(LongestNick);
  receiver_->setReturnType(ReturnType::Next);
  receiver_->addTextWatcher(this);

  amount_ = addLineField("Số tiền chuyển", LongestAmount).at({199, 209});
  amount_->setInputType(EditText::InputType::Digits);

  addChoice(withClick([this] { onOKChuyenTien(*this); }), closing(), 150.5F, 480);
}

std::int64_t TransMoneyDialog::getValue() const { return Util::convertString2Long(amount_->getText()); }

void TransMoneyDialog::setTouch(bool enabled) {
  BaseDialog::setTouch(enabled);
  // The Back that closes a refusal must not take the typed values with it.
  setKeysEnabled(enabled);
}

// The nick is checked before the amount, so with both fields empty only the nick is asked for.
// `close` comes last, since the values are read from the dialog's fields.
void TransMoneyDialog::onOKChuyenTien(TransMoneyDialog& dialog) {
  const auto& receiver = dialog.receiver_->getText();
  if (receiver.empty()) return controller().addDialog("Vui lòng điền nick cần chuyển");
  if (dialog.amount_->getText().empty()) return controller().addDialog("Vui lòng điền số tiền chuyển");
  SendData::onSendTranferMoney(receiver, dialog.getValue());
  dialog.close();
}

void TransMoneyDialog::onReturn(EditText* field, ReturnType code) {
  if (field == receiver_ && code == ReturnType::Next) amount_->showKeyboard();
}
