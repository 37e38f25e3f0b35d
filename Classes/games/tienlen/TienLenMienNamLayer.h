#pragma once

#include "games/tienlen/TienLenTable.h"

/// The table of Tiến lên miền Nam.
class TienLenMienNamLayer final : public TienLenTable {
 public:
  explicit TienLenMienNamLayer(const TableSetup& setup) : TienLenTable(setup, {.previousThrowY = 229}) {}
};
