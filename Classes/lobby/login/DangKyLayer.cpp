/*
 * Collects a new name and a password typed twice, checks them on the device, and hands them to the
 * login shared with LoginForm. The button and the Done key of the last field both end in
 * onFinishClicked(), which reports the first failed check in a dialog and sends nothing until they
 * all pass.
 */
#include "lobby/login/DangKyLayer.h"

#include "Base/TextUtil.h"
#include "controller/GameController.h"

namespace {
// Measured in bytes: "lan1" has 4 and is refused, "lan12" has 5 and passes.
constexpr std::size_t ShortestNameBytes = 5;
}  // namespace

DangKyLayer::DangKyLayer() {
  addHeading();
  nameField_ = addFormField({278, 312, 248, 45}, "Tên đăng nhập", Entry::Plain, ReturnType::Next);
  passwordField_ = addFormField({278, 250, 248, 45}, "Mật khẩu", Entry::Password, ReturnType::Next);
  repeatField_ = addFormField({278, 189, 248, 45}, "Nhập lại mật khẩu", Entry::Password, ReturnType::Done);

  const auto buttons = addButtons();
  buttons->addCancel({400, 125}, "Đăng ký", handler(this, &DangKyLayer::onFinishClicked));
  buttons->addBack({35, 445}, handler(this, &DangKyLayer::onBackClicked));
}

void DangKyLayer::onFinishClicked() {
  // A second press while a login is under way is ignored.
  if (controller().isConnecting) return;
  const auto& name = nameField_->getText();
  // The login screen sends a password as typed. Existing accounts depend on the difference.
  const auto password = Util::easytolowerstr(passwordField_->getText());

  if (name.size() < ShortestNameBytes) {
    controller().addDialog("Tên đăng kí cần lớn hơn 4 kí tự");
  } else if (password.empty()) {
    // Both entries get the same conversion, so they are compared in the form that is sent.
    controller().addDialog("Hãy nhập mật khẩu đăng kí");
  } else if (password != Util::easytolowerstr(repeatField_->getText())) {
    controller().addDialog("Mật khẩu không khớp nhau");
  } else {
    logInWithAccount(name, password);
  }
}

void DangKyLayer::onBackClicked() {
  playClick();
  closeScreen();
}

void DangKyLayer::onBack() {
  // A Back that closed the keyboard must not close the form as well.
  if (!isKeyboardLeaving()) onBackClicked();
}

void DangKyLayer::onReturn(EditText* field, ReturnType action) {
  if (field == nameField_ && action == ReturnType::Next) passwordField_->showKeyboard();
  if (field == passwordField_ && action == ReturnType::Next) repeatField_->showKeyboard();
  if (field == repeatField_ && action == ReturnType::Done) onFinishClicked();
}
