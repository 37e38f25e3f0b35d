#pragma once

#include <string>

#include "Base/BaseDialog.h"

/// Asks the player to like the game's page. It has no button: the host lays its own like button over it.
class LikeFanpageDialog : public BaseDialog {
 public:
  /// Shows one, as the controller's `likePageDialog`.
  static void open();

  explicit LikeFanpageDialog(std::string text);

  /// While it waits for the like to be confirmed, the player cannot dismiss it.
  void setWait(bool wait) { wait_ = wait; }

 private:
  void dismiss() override;
  void onEnter() override;
  void onExit() override;

  bool wait_ = false;
};
