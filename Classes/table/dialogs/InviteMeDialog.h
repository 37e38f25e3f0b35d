#pragma once

#include "Base/BaseDialog.h"

/// Offers an invitation to somebody's table. A tap outside closes it without an answer, and Back does nothing.
class InviteMeDialog : public BaseDialog {
 public:
  InviteMeDialog(std::string text, Callback accept, Callback refuse, Callback refuseAll);

 private:
  void onBack() override {}
};
