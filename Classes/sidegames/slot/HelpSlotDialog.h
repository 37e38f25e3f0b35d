#pragma once

#include "Base/BaseDialog.h"
#include "sidegames/slot/SlotRules.h"

/// Shows what each run of each symbol pays.
class HelpSlotDialog : public BaseDialog {
 public:
  explicit HelpSlotDialog(const slot::PayTable& payTable);

 private:
  /// Lists a symbol's runs from the longest down, the first at `firstRun`, and gives their number.
  int addRuns(const slot::PayTable::value_type& multipliers, Point firstRun);
  void addSymbol(int symbol, Point position);
};
