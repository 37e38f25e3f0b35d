#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <stop_token>

/// Time and sleeping, for any thread. A test replaces them all with one `Source`.
namespace engine::clock {

using Duration = std::chrono::steady_clock::duration;
using TimePoint = std::chrono::steady_clock::time_point;

/// Milliseconds since 1970. The user can set this clock, so it may jump.
std::int64_t wallMilliseconds();

/// A clock that never jumps, for measuring how long something takes.
TimePoint steadyNow();

/// Blocks the calling thread for `duration`, or until `stop` is requested.
void sleepFor(Duration duration, const std::stop_token& stop = {});

/// Where time comes from. Its functions are called from several threads at once.
class Source {
 public:
  virtual ~Source() = default;
  virtual std::int64_t wallMilliseconds() = 0;
  virtual TimePoint steadyNow() = 0;
  virtual void sleepFor(Duration duration, const std::stop_token& stop) = 0;
};

/// Takes time from `source` from now on; null restores the system's clocks.
void setSource(std::shared_ptr<Source> source);

}  // namespace engine::clock
