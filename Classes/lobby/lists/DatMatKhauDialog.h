#pragma once

#include <functional>
#include <string>

#include "Base/BaseDialog.h"

/// Asks for one short text: a table's password, or the account whose password was forgotten. It checks nothing.
class DatMatKhauDialog : public BaseDialog {
 public:
  /// `onOk` gets the text as typed, once the dialog has given control back.
  DatMatKhauDialog(std::string title, std::string hint, std::function<void(const std::string&)> onOk);
};
