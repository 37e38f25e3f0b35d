/*
 * Answers time questions and sleeps through a source that can be replaced, by default the system's
 * clocks. A call holds its source until it returns, so replacing the source does not cut a sleep
 * short.
 */
#include "engine/Clock.h"

#include <condition_variable>
#include <mutex>

#include "engine/services/Replaceable.h"

namespace engine::clock {
namespace {

/// The operating system's clocks.
class SystemSource : public Source {
 public:
  std::int64_t wallMilliseconds() override {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
  }

  TimePoint steadyNow() override { return std::chrono::steady_clock::now(); }

  void sleepFor(Duration duration, const std::stop_token& stop) override {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // Nobody notifies this condition variable, and the predicate stays false, so only the elapsed
    // time or a stop request ends the wait.
    std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
  }
};

Replaceable<Source> currentSource([] { return std::make_shared<SystemSource>(); });

}  // namespace

std::int64_t wallMilliseconds() { return currentSource.get()->wallMilliseconds(); }

TimePoint steadyNow() { return currentSource.get()->steadyNow(); }

void sleepFor(Duration duration, const std::stop_token& stop) { currentSource.get()->sleepFor(duration, stop); }

void setSource(std::shared_ptr<Source> source) { currentSource.replace(std::move(source)); }

}  // namespace engine::clock
