#pragma once

#include <string>

#include "Base/BaseLayer.h"

/// What the login and the registration screen have in common: their ground, their fields, and the start of a login.
class LoginForm : public BaseLayer, public TextWatcher {
 protected:
  enum class Entry { Plain, Password };

  /// The background, the version and the logo.
  void addHeading();
  Handle<EditText> addFormField(Rect box, std::string hint, Entry entry, ReturnType action);

  /// Whether the Back key that is being handled has just closed the keyboard.
  static bool isKeyboardLeaving();

  // Both click, show the loading overlay and connect. The reply goes to the controller.
  static void logInWithAccount(const std::string& nick, const std::string& password);
  static void logInAsGuest();
};
