#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Base/Elements.h"
#include "sidegames/slot/SlotRules.h"

/// What lies over the reels: each pay line with its numbered tile, and a frame around each cell.
class PayLines : public Node {
 public:
  PayLines();

  /// Shows the first `count` lines, and dims the tiles of the others.
  void preview(int count);
  /// Blinks the lines all together, then one by one with their paying cells framed, over and over.
  void showWins(std::vector<slot::WinningLine> wins);
  /// Ends the preview or the blinking.
  void clear();

 private:
  void blink();

  std::array<Handle<Sprite>, slot::LineCount> lineTiles_;
  std::array<Handle<Drawing>, slot::LineCount> linePolylines_;
  std::array<std::array<Handle<Drawing>, slot::ReelCount>, slot::RowCount> cellFrames_;
  std::vector<slot::WinningLine> winningLines_;
  std::int64_t winCycleStart_ = 0;
};
