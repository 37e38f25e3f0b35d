// Without options it measures the whole client against its goals, and then runs the small benchmarks. With an option of
// Google Benchmark, such as --benchmark_filter=smartPick, it runs only those.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include <benchmark/benchmark.h>

#include "tests/bench/Goals.h"

namespace bench {

void report(std::string_view what, double measured, double limit, std::string_view unit) {
  const int unitLength = static_cast<int>(unit.size());
  // A `string_view` need not end in a null character, so each text goes to `printf` with its
  // length. A measure equal to its limit counts as missed.
  std::printf("%-66.*s %8.2f %-3.*s  goal: under %g %.*s%s\n", static_cast<int>(what.size()), what.data(), measured,
              unitLength, unit.data(), limit, unitLength, unit.data(), measured < limit ? "" : "  MISSED");
  // Shows each row at once, even when the output goes to a pipe, since the next measure can take
  // many seconds.
  std::fflush(stdout);
}

double percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // The index is cut to a whole number: nine values with a share of 0.5 give 0.5 * 8 = 4, the
  // fifth smallest, and ten give 4.5, again index 4. The values must not be empty, because `size()
  // - 1` would wrap around.
  return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

double threadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double wallMilliseconds() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace bench

int main(int argumentCount, char** arguments) {
  if (argumentCount == 1) {
    bench::measureProcess(bench::Small);
    bench::measureFrames(bench::Small);
    const auto [width, height] = bench::Phone.pixels;
    std::printf("\nAt %g x %g, with the pictures that the client chooses there:\n", width, height);
    bench::measureProcess(bench::Phone);
    bench::measureFrames(bench::Phone);
  }
  // `Initialize` takes out the options that it knows, so whatever is left counts as unrecognized
  // and ends the run with 1.
  benchmark::Initialize(&argumentCount, arguments);
  if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
