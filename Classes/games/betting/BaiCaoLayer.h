#pragma once

#include "games/betting/ThreeCardTable.h"

/// The table of Bài Cào.
class BaiCaoLayer final : public ThreeCardTable {
 public:
  explicit BaiCaoLayer(const TableSetup& setup)
      : ThreeCardTable(setup, {.centresRows = true, .hearsEveryDeal = true}) {}
};
