#pragma once

#include "table/dialogs/AmountDialog.h"

/// Asks the master for the table's bet. The richer he is, the larger the amounts that it offers.
class BetDialog : public AmountDialog {
 public:
  /// `ownMoney` is asked afresh at each step; the slider's range is fixed by its first answer.
  BetDialog(std::function<std::int64_t()> ownMoney, int tableMinimum, AmountHandler onOk);

 private:
  void onSub() override;
  void onPlus() override;
  void valueChanged(std::int64_t value) override;
  void stepTo(std::int64_t amount);

  std::function<std::int64_t()> ownMoney_;
  std::int64_t sliderMaximum_;
  std::int64_t amount_;  // what minus and plus start from; typing does not change it
  Handle<engine::Slider> slider_;
};
