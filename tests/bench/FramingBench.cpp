#include <benchmark/benchmark.h>

#include "network/wire/Framing.h"

namespace {

/// Cuts one burst of 24-byte frames. The time for each frame should not depend on the size of the burst.
void cutFrames(benchmark::State& state) {
  const Bytes frame = {0, 0, 0, 11, 4, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  const auto frames = state.range(0) / std::ssize(frame);
  Bytes burst;
  for (auto i = frames; i > 0; --i) burst.insert(burst.end(), frame.begin(), frame.end());

  FrameReader reader;
  for ([[maybe_unused]] auto pass : state) {
    reader.append(burst);
    while (auto cut = reader.readByteToMessage()) benchmark::DoNotOptimize(cut);
  }
  state.SetLabel("goal: under 1 us a frame, in either burst");
  state.counters["per frame"] = {static_cast<double>(frames),
                                 benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

BENCHMARK(cutFrames)->ArgName("burst bytes")->Arg(10 << 10)->Arg(1 << 20);

}  // namespace
