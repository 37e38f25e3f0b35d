#pragma once

#include <cstdint>
#include <string>

#include "Base/BaseDialog.h"

/// Gives chips to another player.
class TransMoneyDialog : public BaseDialog, public TextWatcher {
 public:
  static inline Presence isShow;

  /// Shows one over `opener`, unless one is open already.
  static void open(BaseLayer& opener, const std::string& receiver = {});

  explicit TransMoneyDialog(const std::string& receiver);

  /// The number that the digits of the amount field form.
  std::int64_t getValue() const;
  void setTouch(bool enabled) override;

 private:
  /// Sends the transfer and closes the dialog, or says what is missing and leaves it open.
  static void onOKChuyenTien(TransMoneyDialog& dialog);

  void onReturn(EditText* field, ReturnType code) override;

  Handle<EditText> receiver_;
  Handle<EditText> amount_;
};
