#pragma once

#include "lobby/login/LoginForm.h"

/// The registration screen. The server registers any name that it does not know, so this sends an ordinary login.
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
