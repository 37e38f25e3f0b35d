#pragma once

#include <cstdint>

#include "Base/Elements.h"

/// What a player has won or lost: a sign and large digits, placed by its lower-left corner.
class MoneyFinishLayer : public Node {
 public:
  /// `win` chooses the look of an amount of 0.
  MoneyFinishLayer(bool win, std::int64_t amount);

  std::int64_t amount() const { return amount_; }
  int figureWidth() const { return static_cast<int>(width()); }

 private:
  std::int64_t amount_;
};
