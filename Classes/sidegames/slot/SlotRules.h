#pragma once

#include <array>
#include <cstdint>
#include <vector>

/// How a spin is drawn and scored. The client does both; the server only settles what it reports.
namespace slot {

inline constexpr int ReelCount = 5;
inline constexpr int RowCount = 3;
inline constexpr int SymbolCount = 7;
inline constexpr int LineCount = 15;
inline constexpr int ShortestRun = 2;

/// The symbols of one reel, upwards along its strip.
using SymbolOrder = std::array<int, SymbolCount>;
/// The symbols in view, by row from the bottom and by reel from the left.
using Grid = std::array<std::array<int, ReelCount>, RowCount>;
/// Multipliers by symbol, and by a run of 2 to 5.
using PayTable = std::array<std::array<int, ReelCount - ShortestRun + 1>, SymbolCount>;

/// The second order is the first shifted by three places, which the steering in `drawSteps` relies on.
inline constexpr std::array<SymbolOrder, ReelCount> ReelSymbolOrders{{
    {0, 1, 2, 3, 4, 5, 6},
    {3, 4, 5, 6, 0, 1, 2},
    {2, 1, 6, 5, 0, 4, 3},
    {1, 6, 2, 4, 3, 5, 0},
    {6, 3, 5, 2, 1, 0, 4},
}};

/// The row that each pay line takes on each reel.
inline constexpr std::array<std::array<int, ReelCount>, LineCount> LineTable{{
    {1, 1, 1, 1, 1},
    {2, 2, 2, 2, 2},
    {0, 0, 0, 0, 0},
    {2, 1, 1, 0, 0},
    {0, 1, 2, 2, 2},
    {1, 2, 2, 1, 1},
    {1, 0, 0, 1, 1},
    {2, 0, 1, 2, 2},
    {0, 2, 2, 0, 0},
    {2, 1, 0, 1, 2},
    {0, 1, 1, 1, 0},
    {1, 2, 1, 2, 1},
    {1, 0, 0, 0, 1},
    {2, 0, 0, 0, 0},
    {0, 2, 2, 2, 2},
}};

/// What the player puts on a spin: the first `activeLines` lines are played.
struct Stake {
  std::int64_t total() const;

  int activeLines = LineCount;
  std::int64_t betPerLine = 0;
};

/// A line that pays for `run` equal symbols from the left.
struct WinningLine {
  int line = 0;
  int run = 0;
};

struct Outcome {
  std::vector<WinningLine> winningLines;
  std::int64_t totalWin = 0;
};

/// How far each reel turns. When chips are at stake, only about `winRate` percent of the spins are left to chance: in
/// the others the second reel stops where it shares no symbol with the first.
std::array<int, ReelCount> drawSteps(const Stake& stake, int winRate);

Outcome evaluate(const Grid& grid, const Stake& stake, const PayTable& payTable);

}  // namespace slot
