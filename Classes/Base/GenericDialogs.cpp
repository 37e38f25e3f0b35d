#include "Base/GenericDialogs.h"

#include "controller/GameController.h"
#include "engine/Log.h"

namespace {
constexpr float CountdownStepSeconds = 0.5F;
}  // namespace

YesNoDialog::YesNoDialog(std::string text, std::string yesLabel, std::string noLabel, Callback onYes, Callback onNo) {
  addPanel();
  addMessage(std::move(text));
  const auto buttons = addButtons();
  buttons->addConfirm({325, ButtonRowY}, std::move(yesLabel), closing(std::move(onYes)));
  buttons->addCancel({480, ButtonRowY}, std::move(noLabel), closing(std::move(onNo)));
}

void YesNoDialog::onBack() {
  close();
  engine::log("back");
}

OkDialog::OkDialog(std::string text, int seconds, int kind, std::string buttonLabel, std::function<void(bool)> onClosed)
    : onClosed_(std::move(onClosed)), seconds_(seconds), kind_(kind) {
  addPanel();
  message_ = addMessage(std::move(text), 20);
  addButtons()->addConfirm({400, ButtonRowY}, std::move(buttonLabel), withClick(this, &OkDialog::finish, true));
  if (seconds > 0) every("countdown", CountdownStepSeconds, [this](float elapsed) { loop(elapsed); });
}

void OkDialog::finish(bool pressed) {
  close([&] {
    if (onClosed_) onClosed_(pressed);
  });
}

void OkDialog::loop(float seconds) {
  elapsed_ += seconds;
  const int remaining = seconds_ - static_cast<int>(elapsed_);
  message_->setText("Còn " + std::to_string(std::max(remaining, 1)) +
                    (kind_ == InviteCountdown ? " giây nữa mới được mời." : " giây nữa mới được sử dụng lại."));
  if (remaining > 0) return;
  playClick();
  finish(false);
}

CallHelpDialog::CallHelpDialog(Callback onCall) {
  addPanel();
  addMessage("Bạn có muốn gọi đến số chăm sóc khách hàng?");
  addChoice(closing(std::move(onCall)), closing());
}

DisConnectDialog::DisConnectDialog() {
  addPanel();
  addMessage("Đường truyền của bạn có sự cố xảy ra.\nBạn có muốn kết nối lại với server?");
  addChoice(closing([] { controller().reConnectServer(); }), [this] {
    giveUp();
    controller().removeAllDialog();
  });
}

void DisConnectDialog::giveUp() {
  playClick();
  close();
  controller().onDisConnectByUser();
}

void DisConnectDialog::onBack() { giveUp(); }

void DisConnectDialog::onTouchOutOfSize() {
  if (controller().isShowNews) close();
}
