/*
 * Runs the actions and timers of one node, called by the stage once per frame for each kind.
 * Callbacks may start or stop entries during an advance, so the loops go through copies of shared
 * pointers and look at the stopped mark before each call.
 */
#include "engine/scene/Schedule.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine {
namespace {

// Shared by all schedules; an entry stamped with the current number waits for the next frame.
std::uint64_t frame = 0;

/// Entries are marked as well as erased, because an advance that is under way goes through a copy of the list.
template <class Entry>
void stopWhere(std::vector<std::shared_ptr<Entry>>& entries, auto matches) {
  std::erase_if(entries, [&](const auto& entry) { return entry->stopped = matches(*entry); });
}

}  // namespace

void Schedule::beginFrame() { ++frame; }

void Schedule::run(const Action& action, int tag) {
  actions_.push_back(std::make_shared<Running>(Running{action.start(), tag, frame}));
}

void Schedule::stopActions(std::optional<int> tag) {
  stopWhere(actions_, [&](const Running& running) { return !tag || running.tag == *tag; });
}

void Schedule::advanceActions(Node& node, float seconds) {
  for (const auto& running : std::vector(actions_)) {
    if (running->stopped || running->startFrame == frame || !node.inScene()) continue;
    // An ended step gives back an optional with a value, so even 0 unused seconds count as the
    // end.
    if (running->step->advance({node, latestMove_, running->stopped}, seconds)) std::erase(actions_, running);
  }
}

void Schedule::startTimer(std::string_view name, float seconds, bool repeats, std::function<void(float)> tick) {
  // A name thus belongs to one timer at most, and starting it again restarts the wait.
  cancelTimers(name);
  timers_.push_back(std::make_shared<Timer>(Timer{std::string(name), seconds, repeats, std::move(tick), frame}));
}

void Schedule::cancelTimers(std::optional<std::string_view> name) {
  stopWhere(timers_, [&](const Timer& timer) { return !name || timer.name == *name; });
}

bool Schedule::hasTimer(std::string_view name) const {
  return std::ranges::any_of(timers_, [&](const auto& timer) { return timer->name == name; });
}

float Schedule::secondsUntilChange(float limit) const {
  for (const auto& running : actions_) limit = std::min(limit, running->step->secondsUntilChange());
  // Timers without an interval are left out here and reported by hasFrameTimer. An interval of 0.5
  // with 0.2 gone allows 0.3 seconds.
  for (const auto& timer : timers_) {
    if (timer->interval > 0) limit = std::min(limit, timer->interval - timer->elapsed);
  }
  return std::max(0.0F, limit);
}

bool Schedule::hasFrameTimer() const {
  return std::ranges::any_of(timers_, [](const auto& timer) { return timer->interval <= 0; });
}

void Schedule::advanceTimers(const Node& node, float seconds) {
  for (const auto& timer : std::vector(timers_)) {
    if (timer->stopped || timer->startFrame == frame || !node.inScene()) continue;
    timer->elapsed += seconds;
    if (timer->elapsed + TimeTolerance < timer->interval) continue;
    // Erased before the call, so that the callback can start a timer of the same name; the copy
    // keeps the function alive meanwhile.
    if (!timer->repeats) std::erase(timers_, timer);
    // The callback gets the whole time since the last call, and the excess is not carried over:
    // 0.32 seconds on an interval of 0.3 start again from 0.
    timer->tick(std::exchange(timer->elapsed, 0.0F));
  }
}

}  // namespace engine
