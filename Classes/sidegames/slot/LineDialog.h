#pragma once

#include <functional>

#include "Base/BaseDialog.h"

/// The list that slides out of the slot machine's bar to choose how many lines are played.
class LineDialog : public BaseDialog {
 public:
  LineDialog(int currentLines, std::function<void(int lines)> onChosen);

 private:
  void choose(int lines);

  std::function<void(int)> onChosen_;
};
