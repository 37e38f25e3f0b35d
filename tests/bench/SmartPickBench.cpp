#include <chrono>

#include <benchmark/benchmark.h>

#include "games/logic/SmartPick.h"
#include "tests/games/logic/RandomTaps.h"

namespace {

using Microseconds = std::chrono::duration<double, std::micro>;

/// The best of a few tries, so that an interruption does not count as a slow pick.
Microseconds timeOnePick(SmartPick pick, const RandomTap& tap) {
  auto best = Microseconds::max();
  for (int attempt = 0; attempt < 5; ++attempt) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(pick(tap.hand, tap.thrown, tap.touched));
    best = std::min<Microseconds>(best, std::chrono::steady_clock::now() - start);
  }
  return best;
}

/// The time of an average pick, and of the slowest, which should stay under 20 microseconds.
void smartPick(benchmark::State& state, SmartPick pick) {
  static const std::vector<RandomTap> taps = randomTaps(20'000);
  std::size_t next = 0;
  for ([[maybe_unused]] auto pass : state) {
    const RandomTap& tap = taps[next++ % taps.size()];
    benchmark::DoNotOptimize(pick(tap.hand, tap.thrown, tap.touched));
  }

  Microseconds slowest{};
  for (const RandomTap& tap : taps) slowest = std::max(slowest, timeOnePick(pick, tap));
  state.counters["slowest us"] = slowest.count();
  state.SetLabel("goal: the slowest under 20 us");
}

BENCHMARK_CAPTURE(smartPick, mienNam, Util::smartGetCardTLMN);
BENCHMARK_CAPTURE(smartPick, mienBac, Util::smartGetCardTLMB);
BENCHMARK_CAPTURE(smartPick, sam, Util::smartGetCardSAM);

}  // namespace
