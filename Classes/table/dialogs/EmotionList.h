#pragma once

#include "Base/BaseDialog.h"

/// The grid from which an emoticon is picked. It lies on the controller, over the table.
class EmotionList : public BaseDialog {
 public:
  explicit EmotionList(std::function<void(int id)> onPick);
};
