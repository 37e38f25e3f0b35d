#pragma once

#include "controller/Entities.h"
#include "lobby/login/LoginForm.h"

/// The login screen. The controller keeps the one instance for good, and has it set up again after each log-out.
class MenuLayer : public LoginForm {
 public:
  static constexpr int OpenLobby = 1;

  /// Makes the screen, gives it to the controller and shows it there.
  static void install();

  MenuLayer() { init(); }

  /// Replaces this screen by the lobby at once, whatever the code.
  void changeScreen(int code) override;

 private:
  void init();
  void layOut();
  void addLinks();
  void recallLogin();
  bool hasRememberedLogin() const { return !remembered_.nick.empty() && !remembered_.password.empty(); }

  void onEnter() override;
  void onBack() override;
  void onReturn(EditText* field, ReturnType action) override;
  void loop(float seconds);

  void loginClicked();
  void onPlayNow();
  void onDangky();
  void onQuenmk();
  void onPolicyClick();
  void onCallClicked();

  Handle<EditText> accountField_;
  Handle<EditText> passwordField_;
  RememberedLogin remembered_;
  bool autoLoginArmed_ = false;
  float connectTimer_ = 0;  // how long the login that is under way has taken
};
