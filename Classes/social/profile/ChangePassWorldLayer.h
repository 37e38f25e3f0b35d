#pragma once

#include <string>

#include "Base/BaseLayer.h"

/// The form that changes the password. It checks only that each field holds something; the rest is up to the server.
class ChangePassWorldLayer : public BaseLayer, public TextWatcher {
 public:
  ChangePassWorldLayer();

 private:
  Handle<EditText> addPasswordField(float y, std::string hint, ReturnType returnType);
  void onOKChangePass();
  void clearFields();
  void onReturn(EditText* field, ReturnType code) override;

  Handle<EditText> oldField_;
  Handle<EditText> newField_;
  Handle<EditText> repeatField_;
};
