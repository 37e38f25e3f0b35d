/*
 * Translates between places on a slider and amounts of chips. `rung_` is the state that the steps
 * and the drag share: `drag` sets it from the thumb's place and `climb` moves it, so a step after
 * a drag goes on from the dragged rung. `snap` works from the level alone and leaves `rung_` as it
 * is. Without a minimum bet, `down` and `up` pass the rungs by.
 */
#include "table/dialogs/RaiseLadder.h"

#include <algorithm>
#include <array>

namespace {

struct Rung {
  int minimumBets;
  // Shares of the slider.
  float level;
  float restingLevel;
};

// Rung 0, the amount of 0, is reached by stepping down only, since `rungAt` starts at 1.
constexpr std::array<Rung, 6> Rungs{
    {{0, 0, 0}, {1, 0.03F, 0.05F}, {2, 0.21F, 0.23F}, {3, 0.38F, 0.40F}, {5, 0.57F, 0.59F}, {10, 0.74F, 0.76F}}};
constexpr int TopRung = Rungs.size() - 1;
constexpr int FreeRung = TopRung + 1;
constexpr int PercentPerRung = 17;

constexpr std::int64_t Thousand = 1000;
constexpr std::int64_t FinerStepsFrom = 500'000;
constexpr std::int64_t SmallStep = 50;

std::int64_t wholeThousands(std::int64_t amount) { return amount / Thousand * Thousand; }

}  // namespace

RaiseLadder::Choice RaiseLadder::down(std::int64_t level) {
  if (minimum_ > 0) return rung_ == 0 ? Choice{0, level} : climb(level, -1);
  const auto amount = std::max<std::int64_t>(wholeThousands(level) - thousandsStep(), 0);
  return {amount, amount};
}

RaiseLadder::Choice RaiseLadder::up(std::int64_t level) {
  if (minimum_ > 0) return climb(level, 1);
  const auto amount = std::min(wholeThousands(level) + thousandsStep(), maximum_);
  return {amount, amount};
}

// Past the top rung, each further one adds a minimum bet: rung 7 is worth 10 + 7 - 5 = 12 of them.
// The thumb then moves by one minimum bet instead of jumping to a fixed share.
RaiseLadder::Choice RaiseLadder::climb(std::int64_t level, int rungs) {
  rung_ += rungs;
  if (rung_ <= TopRung) return {Rungs.at(rung_).minimumBets * minimum_, shareOfMaximum(Rungs.at(rung_).level)};
  const std::int64_t minimumBets = Rungs.back().minimumBets + rung_ - TopRung;
  return {std::min(minimumBets * minimum_, maximum_), std::min(level + rungs * minimum_, maximum_)};
}

std::int64_t RaiseLadder::drag(std::int64_t level) {
  rung_ = rungAt(level);
  return rung_ == FreeRung ? freeAmountAt(level) : std::min(Rungs.at(rung_).minimumBets * minimum_, maximum_);
}

// Each resting level lies within its own rung's zone, so the rung stays the same. With a maximum
// of 10000, level 4500 is 45 percent, rung 3, and rests at 4000.
std::int64_t RaiseLadder::snap(std::int64_t level) const {
  if (rungAt(level) == FreeRung) return level;
  const Rung& rung = Rungs.at(rungAt(level));
  return rung.minimumBets * minimum_ > maximum_ ? maximum_ : shareOfMaximum(rung.restingLevel);
}

// A maximum of 60000 gives 2400, cut to a step of 2000. A maximum of 1000000 is divided by 50 and
// gives 20000.
std::int64_t RaiseLadder::thousandsStep() const {
  const std::int64_t step = wholeThousands(maximum_ / (maximum_ < FinerStepsFrom ? 25 : 50));
  if (step > 0) return step;
  return maximum_ > SmallStep ? SmallStep : 1;
}

// The zones are 17 percent wide: 40 percent gives 40 / 17 + 1 = rung 3, and 85 percent or more is
// free. A maximum of 0 counts as 0 percent.
int RaiseLadder::rungAt(std::int64_t level) const {
  const float percent = maximum_ > 0 ? static_cast<float>(level * 100) / static_cast<float>(maximum_) : 0;
  return std::clamp(static_cast<int>(percent) / PercentPerRung + 1, 1, FreeRung);
}

// The slider holds a large maximum only roughly, yet its end must stand for exactly that many chips.
std::int64_t RaiseLadder::freeAmountAt(std::int64_t level) const {
  return static_cast<float>(level) < static_cast<float>(maximum_) ? level : maximum_;
}

// In single precision on purpose: 0.21 of 10000 is then 2100, not 2099.
std::int64_t RaiseLadder::shareOfMaximum(float share) const {
  return static_cast<std::int64_t>(share * static_cast<float>(maximum_));
}
