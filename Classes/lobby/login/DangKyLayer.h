#pragma once

#include "lobby/login/LoginForm.h"

/// The registration screen. Registering has no request of its own: it sends an ordinary login with the new name.
class DangKyLayer : public LoginForm {
 public:
  DangKyLayer();

 private:
  void onFinishClicked();
  void onBackClicked();
  void onBack() override;
  void onReturn(EditText* field, ReturnType action) override;

  Handle<EditText> nameField_;
  Handle<EditText> passwordField_;
  Handle<EditText> repeatField_;
};
