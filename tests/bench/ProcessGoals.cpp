/*
 * Runs the real launcher as a process of its own on a virtual display and reports its launch time,
 * its idle load and its resident memory. The launch is timed over several short runs; after that a
 * single launcher, fed by a `StandInProcess`, is clicked from the login screen through the table
 * list to a table in play. The lines awaited from the launcher pace this walk: each click needs
 * the screen or the message that the wait before it announces, so the steps can't be reordered.
 */
#include <ctime>
#include <fstream>

#include "tests/bench/Goals.h"
#include "tests/support/RealWindow.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Of all its threads.
double processorSeconds(const Process& process) {
  clockid_t clock = 0;
  timespec used{};
  // Asks for the processor clock of another process, so the launcher is measured from outside and
  // needs no code for it.
  clock_getcpuclockid(process.id(), &clock);
  clock_gettime(clock, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

// The result is a share of one core: 0.04 s of processor time in the 8 s watched give 0.5. Several
// busy threads can push it above 100.
double idlePercent(const Process& process, std::chrono::seconds settling = std::chrono::seconds(6)) {
  constexpr std::chrono::seconds Watching(8);
  // Keeps the work of opening the screen out of the watched span.
  std::this_thread::sleep_for(settling);
  const double before = processorSeconds(process);
  std::this_thread::sleep_for(Watching);
  return (processorSeconds(process) - before) / Watching.count() * 100;
}

double residentMebibytes(const Process& process) {
  std::ifstream memory("/proc/" + std::to_string(process.id()) + "/statm");
  double mappedPages = 0;
  double residentPages = 0;
  // The first two fields of `statm` count pages, so 16384 resident pages of 4096 bytes make 64
  // MiB.
  memory >> mappedPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

std::string sizeOption(const Window& window) {
  const auto [width, height] = window.pixels;
  return "--size=" + std::to_string(static_cast<int>(width)) + "x" + std::to_string(static_cast<int>(height));
}

void measureLaunch(const VirtualDisplay& display, const Window& window) {
  std::vector<double> times;
  for (int run = 0; run < 9; ++run) {
    // A new folder for each run, so that no launch profits from files of the one before. It is
    // declared before the launcher and therefore outlives it.
    const TemporaryFolder home;
    const auto start = Clock::now();
    const Process launcher = startLauncher(home, {sizeOption(window)}, display.name());
    launcher.awaitLine("First frame drawn").value();
    // Taken before the launcher is destroyed at the end of the pass, so its shutdown is not
    // counted.
    times.push_back(Milliseconds(Clock::now() - start).count());
  }
  report("Launch to the first drawn frame, median of 9", percentile(times, 0.5), 100, "ms");
}

}  // namespace

void measureProcess(const Window& window) {
  // As large as the larger of the two windows, so both are measured on the same display.
  const VirtualDisplay display("1920x1080");
  measureLaunch(display, window);

  const StandInProcess standIn;
  const TemporaryFolder home;
  auto options = standIn.options();
  options.push_back(sizeOption(window));
  const Process launcher = startLauncher(home, options, display.name());
  launcher.awaitLine("Login screen shown").value();
  if (window.measuresAll) report("The still login screen, share of a core", idlePercent(launcher), 1, "%");

  clickToTableList(launcher, display, window.pixels);
  launcher.awaitLine("Table list shown").value();
  // The same point serves every window size; `clickPoint` is given the size along with it.
  clickPoint(display, window.pixels, 157, 140);  // the first table, where three players wait
  launcher.awaitLine("CMD NEW : 25").value();
  // The lobby's greeting comes once the player is quiet, often only at the table. Its line takes about ten seconds to
  // cross the screen; until it has, the table is not still.
  launcher.awaitLine("CMD NEW : 69").value();
  constexpr std::chrono::seconds NoticeCrossing(12);
  if (window.measuresAll) {
    report("A table that waits for the player, share of a core", idlePercent(launcher, NoticeCrossing), 1, "%");
  }

  clickPoint(display, window.pixels, 680, 452);  // ready
  launcher.awaitLine("CMD NEW : 22").value();
  std::this_thread::sleep_for(std::chrono::seconds(3));
  report("Resident memory at a table, in play", residentMebibytes(launcher), window.residentMebibytes, "MiB");
}

}  // namespace bench
