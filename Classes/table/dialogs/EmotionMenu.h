#pragma once

#include "Base/Buttons.h"
#include "controller/ScreenPanel.h"

/// The round buttons that open around another player's avatar: emoticon, details, and for the master, kick. It stays on
/// the table while closed.
class EmotionMenu : public Layer, public ScreenPanel {
 public:
  EmotionMenu(Callback onEmoticon, Callback onView, Callback onKick);

  void show(Point centre);
  void hide() { setOpen(false); }
  void setMaster(bool master) { kickButton_->setVisible(master); }
  bool isOpen() const override { return visible(); }

 protected:
  // The buttons lie above, so only a touch that began beside them comes here.
  bool onTouchBegan(const Touch&) override { return true; }
  void onTouchEnded(const Touch& touch) override;
  void onBack() override { hide(); }

 private:
  Handle<CircleButton> addEntry(Point offset, Picture look, Callback onTap);
  void setOpen(bool open);

  Handle<ButtonManager> buttons_;
  Handle<CircleButton> kickButton_;
};
