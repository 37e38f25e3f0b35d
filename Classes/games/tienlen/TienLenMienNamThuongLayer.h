#pragma once

#include "games/tienlen/TienLenTable.h"

/// The table of Tiến lên miền Nam thường.
class TienLenMienNamThuongLayer final : public TienLenTable {
 public:
  explicit TienLenMienNamThuongLayer(const TableSetup& setup) : TienLenTable(setup, {.skipSound = sound::Fold}) {}
};
