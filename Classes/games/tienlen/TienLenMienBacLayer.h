#pragma once

#include "games/tienlen/TienLenTable.h"

/// The table of Tiến lên miền Bắc.
class TienLenMienBacLayer final : public TienLenTable {
 public:
  explicit TienLenMienBacLayer(const TableSetup& setup)
      : TienLenTable(setup, {.smartPick = Util::smartGetCardTLMB, .continueDeclaresReady = false}) {}
};
