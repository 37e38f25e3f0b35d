#pragma once

#include "Base/BaseDialog.h"

/// Explains the share task, and hands the player's own invitation link to the phone's share function.
class ShareAppDialog : public BaseDialog {
 public:
  ShareAppDialog();
};
