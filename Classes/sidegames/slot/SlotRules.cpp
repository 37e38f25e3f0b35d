/*
 * Draws the reels' steps and scores the grid they stop at. Both work from the same `Stake`, and
 * sums saturate instead of overflowing.
 */
#include "sidegames/slot/SlotRules.h"

#include "Base/NumberUtil.h"
#include "engine/Random.h"

namespace slot {
namespace {

constexpr int FewestSteps = 25;
constexpr int MostSteps = 55;
constexpr int SteeredReel = 1;

int drawSecondReel(int drawn, int firstReel, int winRate) {
  const int luck = engine::randomInt(0, 100);
  // A higher `winRate` keeps more drawn values. Otherwise a first reel of 40 steps gives 48 or 33,
  // which are 1 and 0 places on, modulo 7.
  if (luck <= winRate) return drawn;
  // One place after the first reel, or at the same place; a whole turn apart, so that they do not move as one.
  return luck % 2 == 1 ? firstReel + SymbolCount + 1 : firstReel - SymbolCount;
}

}  // namespace

std::int64_t Stake::total() const { return Util::saturatingMultiply(activeLines, betPerLine); }

std::array<int, ReelCount> drawSteps(const Stake& stake, int winRate) {
  std::array<int, ReelCount> steps{};
  for (int reel = 0; reel < ReelCount; ++reel) {
    steps[reel] = engine::randomInt(FewestSteps, MostSteps);
    // Reel 0 is drawn before this one, so `steps[0]` is already final.
    if (reel == SteeredReel && stake.betPerLine > 0) steps[reel] = drawSecondReel(steps[reel], steps[0], winRate);
  }
  return steps;
}

Outcome evaluate(const Grid& grid, const Stake& stake, const PayTable& payTable) {
  Outcome outcome;
  for (int line = 0; line < stake.activeLines; ++line) {
    const auto symbolOn = [&](int reel) { return grid[LineTable[line][reel]][reel]; };
    int run = 1;
    while (run < ReelCount && symbolOn(run) == symbolOn(0)) ++run;

    // Columns start at the shortest run: three equal symbols read column 1.
    const int multiplier = run < ShortestRun ? 0 : payTable[symbolOn(0)][run - ShortestRun];
    if (multiplier <= 0) continue;
    outcome.winningLines.push_back({line, run});
    outcome.totalWin = Util::saturatingAdd(outcome.totalWin, Util::saturatingMultiply(multiplier, stake.betPerLine));
  }
  return outcome;
}

}  // namespace slot
