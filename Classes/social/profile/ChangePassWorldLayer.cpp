/*
 * Takes the old password once and the new one twice, and sends all three to the server. The fields
 * report to this layer as their watcher, so the keyboard's return key leads from one to the next
 * and finally does the same as the confirm button.
 */
#include "social/profile/ChangePassWorldLayer.h"

#include "controller/GameController.h"
#include "network/wire/SendData.h"

ChangePassWorldLayer::ChangePassWorldLayer() {
  add(label("ĐỔI MẬT KHẨU", 22)).anchored(anchor::Bottom).at({400, 400});
  oldField_ = addPasswordField(315, "Mật khẩu cũ", ReturnType::Next);
  newField_ = addPasswordField(249, "Mật khẩu mới", ReturnType::Next);
  repeatField_ = addPasswordField(185, "Nhập lại mật khẩu mới", ReturnType::Done);

  constexpr Size ButtonSize{140, 35};
  const auto buttons = addButtons();
  buttons->addConfirm({325, 133}, "Đồng ý", handler(this, &ChangePassWorldLayer::onOKChangePass), ButtonSize);
  buttons->addCancel({475, 133}, "Huỷ", handler(this, &ChangePassWorldLayer::clearFields), ButtonSize);
}

// The return type given here must match the one that onReturn expects for the same field, or its
// return key does nothing.
Handle<EditText> ChangePassWorldLayer::addPasswordField(float y, std::string hint, ReturnType returnType) {
  return addField({250, y}, {.size = {300, 46},
                             .background = picture::FormField,
                             .hint = std::move(hint),
                             .maxLength = 30,
                             .centred = true,
                             .password = true,
                             .returnType = returnType,
                             .watcher = this});
}

// Stops at the first empty field, so one attempt brings up one dialog at most. Nothing is sent
// until all three have text.
void ChangePassWorldLayer::onOKChangePass() {
  if (oldField_->getText().empty()) return controller().addDialog("Vui lòng nhập mật khẩu cũ");
  if (newField_->getText().empty()) return controller().addDialog("Vui lòng nhập mật khẩu mới");
  if (repeatField_->getText().empty()) return controller().addDialog("Vui lòng nhập lại mật khẩu mới");
  SendData::onSendSmsChangePass(oldField_->getText(), newField_->getText(), repeatField_->getText());
}

// The cancel button empties the fields and leaves the tab open.
void ChangePassWorldLayer::clearFields() {
  for (const auto& field : {oldField_, newField_, repeatField_}) field->setText("");
}

// The field is checked together with the code, because two of the fields share Next. Done in the
// last field passes through the same checks for empty fields as the button.
void ChangePassWorldLayer::onReturn(EditText* field, ReturnType code) {
  if (field == oldField_ && code == ReturnType::Next) newField_->showKeyboard();
  if (field == newField_ && code == ReturnType::Next) repeatField_->showKeyboard();
  if (field == repeatField_ && code == ReturnType::Done) onOKChangePass();
}
