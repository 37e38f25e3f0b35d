#pragma once

#include <cstdint>
#include <string>

#include "Base/BaseDialog.h"

/// Offers free chips for a like, an invitation and a rating, side by side. A button runs its callback, which may be
/// empty, and closes the dialog. Open it with `showDialog`.
class MoneyDialog : public BaseDialog {
 public:
  MoneyDialog(std::string title, std::int64_t rateReward, Callback onView, Callback onInvite, Callback onRate);
  /// The rating alone.
  MoneyDialog(std::string title, std::int64_t rateReward, Callback onRate);

 private:
  explicit MoneyDialog(std::string title);

  void addColumn(float x, Picture icon, std::string caption, std::string buttonText, Callback act);
  void addRateColumn(float x, std::int64_t reward, Callback onRate);
  void choose(const Callback& act);

  Handle<ButtonManager> buttons_;
};
