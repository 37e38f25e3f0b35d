#pragma once

#include "Base/BaseDialog.h"

/// The question that a table asks before a step that cannot be taken back. The table opens it with `openDialog`.
class OutOfTableDialog : public BaseDialog {
 public:
  enum class Kind { Leave, DeclareSam, AllIn };

  OutOfTableDialog(Kind kind, Callback onOk);
};
