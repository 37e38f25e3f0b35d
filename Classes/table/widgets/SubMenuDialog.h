#pragma once

#include "Base/Elements.h"
#include "controller/ScreenPanel.h"

/// The menu that slides in from the table's right edge: bet, sound and password. It stays on the table while closed.
class SubMenuDialog : public Layer, public ScreenPanel {
 public:
  SubMenuDialog(Callback onBet, Callback onPassword, Callback onSound);

  void show();
  void hide();
  bool isOpen() const override { return touchEnabled(); }

 protected:
  bool onTouchBegan(const Touch& touch) override;
  void onBack() override { hide(); }

 private:
  Handle<Sprite> addRow(int row, std::string text, Picture icon, Callback onTap);
  void slide(bool open);

  Handle<Menu> rows_;
  Handle<Sprite> soundIcon_;
};
