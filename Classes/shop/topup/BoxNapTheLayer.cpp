/*
 * Takes the code and serial of a scratch card and sends them to the server under the chosen
 * provider's name. The provider is set from outside and is looked up in the SMS list at the moment
 * of sending, so a list that arrives while the panel is open is used. The keyboard leads from the
 * code to the serial and then submits by the same path as the confirm button.
 */
#include "shop/topup/BoxNapTheLayer.h"

#include "controller/GameController.h"
#include "network/wire/SendData.h"
#include "shop/topup/TopUpElements.h"

namespace {

constexpr int LongestEntry = 20;
constexpr std::size_t LongestSerial = 15;

/// The providers are the fifth, fourth and third entries from the end of the SMS list.
std::optional<topup::Choice> choiceOf(ChargeChannel provider) {
  constexpr int VinaphoneChoice = 5;
  // Counts down with the order of `ChargeChannel`: Vinaphone gives place 5, Mobifone 4 and Viettel
  // 3. Reordering the enum would send a card under another provider's name.
  return topup::choiceFromEnd(VinaphoneChoice -
                              (static_cast<int>(provider) - static_cast<int>(ChargeChannel::Vinaphone)));
}

}  // namespace

BoxNapTheLayer::BoxNapTheLayer()
    : code_(addCardField(300, "Nhập mã thẻ", ReturnType::Next)),
      serial_(addCardField(235, "Nhập mã seri", ReturnType::Send)) {
  topup::addBonusBadge(*this, {543, 344}, controller().cardBonusFactor);
  const auto buttons = addButtons(1);
  buttons->addConfirm({320, 175}, "Đồng ý", handler(this, &BoxNapTheLayer::onThuchienClicked));
  buttons->addCancel({480, 175}, "Huỷ", handler(this, &BoxNapTheLayer::onHuyClicked));
}

Handle<EditText> BoxNapTheLayer::addCardField(float y, std::string hint, ReturnType returnType) {
  return addField({257, y}, {.size = {286, 44},
                             .background = picture::FormField,
                             .fontSize = 20,
                             .hint = std::move(hint),
                             .maxLength = LongestEntry,
                             .centred = true,
                             .digits = true,
                             .returnType = returnType,
                             .watcher = this});
}

void BoxNapTheLayer::onReturn(EditText* field, ReturnType code) {
  if (field == code_ && code == ReturnType::Next) serial_->showKeyboard();
  if (field == serial_ && code == ReturnType::Send) onThuchienClicked();
}

void BoxNapTheLayer::onThuchienClicked() {
  playClick();
  // The fields accept up to 20 digits, so a serial of 16 to 20 can be typed and is turned down
  // here.
  if (serial_->getText().size() > LongestSerial) return controller().addDialog("Mã số thẻ cào không đúng");
  if (code_->getText().empty()) return controller().addDialog("Bạn chưa nhập đủ thông tin");
  // When the list has no entry for the provider, nothing is sent and no message appears.
  if (const auto provider = choiceOf(provider_)) {
    SendData::doRequestChargeMoneySimCard(controller().player.getNick(), provider->text, code_->getText(),
                                          serial_->getText());
  }
}

void BoxNapTheLayer::onHuyClicked() {
  playClick();
  code_->setText("");
  serial_->setText("");
}
