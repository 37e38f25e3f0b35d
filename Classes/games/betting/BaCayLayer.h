#pragma once

#include "games/betting/ThreeCardTable.h"

/// The table of Ba Cây.
class BaCayLayer final : public ThreeCardTable {
 public:
  explicit BaCayLayer(const TableSetup& setup) : ThreeCardTable(setup, {}) {}
};
