/*
 * Draws the pay lines, their numbered tiles and the frames around winning cells. The drawings are
 * made once, and after that only visibility and opacity change. `preview` shows the lines in play,
 * whereas `showWins` starts a timer whose `blink` works out from the clock what is lit. `clear`
 * stops that timer and hides lines and frames, but leaves the tiles' opacity as `preview` set it.
 */
#include "sidegames/slot/PayLines.h"

#include <algorithm>

#include "Base/NumberUtil.h"

using slot::LineCount;
using slot::ReelCount;
using slot::RowCount;

namespace {

/// A line crosses a row at its middle or a little off it, so that the lines stay apart.
struct LineLook {
  // The y at which the line crosses each reel, from the left: 221 is the middle of row 1, and 245
  // lies 24 above it.
  std::array<int, ReelCount> heights;
  Color color;
};

// Indexed by the same line number as `slot::LineTable`, so both must keep the same order.
constexpr std::array<LineLook, LineCount> LineLooks{{
    {{221, 221, 221, 221, 221}, {237, 28, 36}},
    {{304, 304, 304, 304, 304}, {255, 242, 0}},
    {{138, 138, 138, 138, 138}, {28, 20, 99}},
    {{328, 245, 245, 114, 114}, {125, 0, 69}},
    {{114, 221, 328, 328, 328}, {171, 171, 171}},
    {{245, 328, 328, 245, 245}, {0, 168, 23}},
    {{197, 114, 114, 197, 197}, {0, 191, 245}},
    {{280, 162, 221, 280, 280}, {242, 102, 36}},
    {{162, 280, 280, 162, 162}, {240, 110, 171}},
    {{316, 233, 150, 233, 316}, {0, 89, 79}},
    {{126, 209, 209, 209, 126}, {122, 46, 0}},
    {{233, 316, 233, 316, 233}, {145, 38, 143}},
    {{209, 126, 126, 126, 209}, {0, 255, 115}},
    {{292, 150, 150, 150, 150}, {214, 163, 0}},
    {{150, 292, 292, 292, 292}, {64, 10, 0}},
}};

constexpr Color FrameColor = LineLooks[1].color;
// An edge keeps the pale colours visible on the pale reels.
constexpr Color EdgeColor{60, 20, 0, 130};
// The edge is drawn first and is 2 wider, so 1 shows on either side of the line.
constexpr float EdgeWidth = Drawing::DefaultLineWidth + 2;
constexpr int TilesOnTheLeft = 9;
constexpr int TilesInSheetRow = 5;
constexpr int TileSide = 20;
constexpr int TileZ = 1;
constexpr int DimmedTile = 80;

constexpr std::string_view BlinkTimer = "blink";
constexpr std::int64_t BlinkMilliseconds = 1200;
constexpr std::int64_t LitMilliseconds = 800;
constexpr std::int64_t TurnMilliseconds = 2 * BlinkMilliseconds;

float reelX(int reel) { return 159.5F + 120.25F * static_cast<float>(reel); }

Handle<Drawing> cellFrame(int row, int reel) {
  auto frame = make<Drawing>();
  const Rect cell{reelX(reel) - 40, 100 + 83 * row, 80, 76};
  frame->outlineRect(cell, EdgeColor, EdgeWidth);
  frame->outlineRect(cell, FrameColor);
  return frame;
}

Handle<Drawing> polyline(int line) {
  const auto& [heights, color] = LineLooks[line];
  const bool fromLeft = line < TilesOnTheLeft;
  // Only the end with the tile runs out to it, at 81 or 714; the other stops 16 short.
  std::vector<Point> points{{fromLeft ? 81 : 97, heights.front()}};
  for (int reel = 0; reel < ReelCount; ++reel) points.emplace_back(reelX(reel), heights[reel]);
  points.emplace_back(fromLeft ? 698 : 714, heights.back());

  auto drawing = make<Drawing>();
  drawing->polyline(points, EdgeColor, EdgeWidth);
  drawing->polyline(std::move(points), color);
  return drawing;
}

Handle<Sprite> tile(int line) {
  const Rect cell{line % TilesInSheetRow * TileSide, line / TilesInSheetRow * TileSide, TileSide, TileSide};
  const auto tile = sprite(picture::SlotLineTilesSheet, cell).unstretched();
  tile->add(boldLabel(std::to_string(line + 1), 20)).at(cell.size().center());
  // Lets the opacity that `preview` sets reach the number too.
  tile->setFadesChildren(true);
  // Where the line leaves the reels on the tile's side.
  const auto& heights = LineLooks[line].heights;
  return line < TilesOnTheLeft ? tile.at({81, heights.front()}) : tile.at({714, heights.back()});
}

}  // namespace

PayLines::PayLines() {
  for (int row = 0; row < RowCount; ++row) {
    for (int reel = 0; reel < ReelCount; ++reel) cellFrames_[row][reel] = add(cellFrame(row, reel)).hidden();
  }
  for (int line = 0; line < LineCount; ++line) {
    linePolylines_[line] = add(polyline(line)).hidden();
    lineTiles_[line] = add(tile(line), TileZ);
  }
}

void PayLines::preview(int count) {
  // A `blink` still running would overwrite the visibility set below.
  clear();
  for (int line = 0; line < LineCount; ++line) {
    lineTiles_[line]->setOpacity(line < count ? Opaque : DimmedTile);
    linePolylines_[line]->setVisible(line < count);
  }
}

void PayLines::showWins(std::vector<slot::WinningLine> wins) {
  if (wins.empty()) return;
  winningLines_ = std::move(wins);
  winCycleStart_ = Util::systemCurrentMilisecond();
  // `blink` touches the polylines of winning lines only, so others left by `preview` stay up
  // unless `clear` is called first.
  every(BlinkTimer, 0, [this] { blink(); });
}

void PayLines::clear() {
  cancelTimer(BlinkTimer);
  for (const auto& line : linePolylines_) line->setVisible(false);
  for (const auto& row : cellFrames_) {
    for (const auto& frame : row) frame->setVisible(false);
  }
}

void PayLines::blink() {
  const auto now = Util::systemCurrentMilisecond();
  // Without this, `elapsed` would be negative and `turn - 1` could fall below 0.
  winCycleStart_ = std::min(winCycleStart_, now);  // the player may set the clock back
  const auto elapsed = now - winCycleStart_;
  const bool lit = elapsed % BlinkMilliseconds <= LitMilliseconds;
  // Turn 0 shows all wins together, each later one a single win. With two wins at 5000 ms, 5000 /
  // 2400 is 2, so the second win stands alone; 5000 % 1200 is 200, so it is lit.
  const auto turn = elapsed / TurnMilliseconds % (std::ssize(winningLines_) + 1);
  const slot::WinningLine* alone = turn == 0 ? nullptr : &winningLines_[turn - 1];

  for (const auto& win : winningLines_) linePolylines_[win.line]->setVisible(lit && (!alone || alone == &win));
  for (int row = 0; row < RowCount; ++row) {
    for (int reel = 0; reel < ReelCount; ++reel) {
      // A run starts at the leftmost reel, so a run of 3 frames the line's cells on reels 0 to 2.
      const bool pays = alone && reel < alone->run && slot::LineTable[alone->line][reel] == row;
      cellFrames_[row][reel]->setVisible(lit && pays);
    }
  }
}
