#pragma once

#include <string>

#include "Base/Elements.h"
#include "controller/ScreenPanel.h"

/// The panel at the lobby's right edge that lists three ways to earn chips. It is out of view until `show`; a row, a
/// tap beside it and Back slide it away.
class EarnMoneyDialog : public Layer, public ScreenPanel {
 public:
  struct Actions {
    Callback like;
    Callback invite;
    Callback rate;
  };

  explicit EarnMoneyDialog(const Actions& actions);

  void show();
  void hide();
  bool isOpen() const override { return isShow_; }

 private:
  void addRow(float top, Picture icon, std::string text, Callback act);
  void setOpen(bool open);

  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onBack() override { hide(); }

  Handle<Menu> rows_;
  bool isShow_ = false;
};
