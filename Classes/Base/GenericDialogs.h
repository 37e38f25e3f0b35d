#pragma once

#include <functional>
#include <string>

#include "Base/BaseDialog.h"

/// A question with two answers. A tap outside and Back close it without either.
class YesNoDialog : public BaseDialog {
 public:
  YesNoDialog(std::string text, std::string yesLabel, std::string noLabel, Callback onYes, Callback onNo = nullptr);

 protected:
  void onBack() override;
};

/// A text with one button, and perhaps a countdown at whose end it closes itself.
class OkDialog : public BaseDialog {
 public:
  static constexpr int NoCountdown = -1;
  /// The kind of countdown that waits to invite again; any other waits to use something again.
  static constexpr int InviteCountdown = 0;

  /// `onClosed` runs for the button, a tap outside, Back and the countdown's end, and learns whether it was the button.
  OkDialog(std::string text, int seconds, int kind, std::string buttonLabel,
           std::function<void(bool pressed)> onClosed = nullptr);

 protected:
  void dismiss() override { finish(false); }

 private:
  void finish(bool pressed);
  void loop(float seconds);

  Handle<Label> message_;
  std::function<void(bool)> onClosed_;
  int seconds_;
  int kind_;
  float elapsed_ = 0;
};

/// Asks whether to call customer care.
class CallHelpDialog : public BaseDialog {
 public:
  explicit CallHelpDialog(Callback onCall);
};

/// The connection is broken: reconnect, or give up and go back to the login screen.
class DisConnectDialog : public BaseDialog {
 public:
  DisConnectDialog();

 protected:
  void onTouchOutOfSize() override;
  void onBack() override;

 private:
  void giveUp();
};
