#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Action.h"

namespace engine {

/// Lets eighteen frames of a sixtieth make 0.3 seconds in spite of rounding.
inline constexpr float TimeTolerance = 1e-4F;

/// One step of an action, with its progress.
class Action::Step {
 public:
  struct Context {
    Node& node;
    /// Counted up by each move that starts on the node; only the latest one moves it.
    std::uint32_t& latestMove;
    /// Set when a call has stopped the action that it is part of.
    const bool& stopped;
  };

  virtual ~Step() = default;
  /// Once the step has ended, gives the seconds that it did not use.
  virtual std::optional<float> advance(const Context& context, float seconds) = 0;
  virtual std::unique_ptr<Step> copy() const = 0;
  virtual std::unique_ptr<Step> reversed() const { return copy(); }
  virtual std::unique_ptr<Step> easedOut() const { return copy(); }
  /// How long the step, once it has begun, changes nothing that shows; 0 when any frame may change something.
  virtual float secondsUntilChange() const { return 0; }
  /// The time of a frame, for a step that shows frames; 0 for any other.
  virtual float frameSeconds() const { return 0; }
};

/// The actions and timers of one node. Any of their callbacks may start or stop any other.
class Schedule {
 public:
  /// Begins a frame. What is started from now on first advances in the next one.
  static void beginFrame();

  void run(const Action& action, int tag);
  void stopActions(std::optional<int> tag);
  bool hasActions() const { return !actions_.empty(); }
  void advanceActions(Node& node, float seconds);

  void startTimer(std::string_view name, float seconds, bool repeats, std::function<void(float)> tick);
  void cancelTimers(std::optional<std::string_view> name);
  bool hasTimer(std::string_view name) const;
  void advanceTimers(const Node& node, float seconds);
  /// How long the actions and the timers with an interval leave the node as it is; at most `limit`.
  float secondsUntilChange(float limit) const;
  /// Whether a timer is called in each frame, where it may change something at any time.
  bool hasFrameTimer() const;

  bool idle() const { return actions_.empty() && timers_.empty(); }

  /// Whether the stage has the node among those that it steps.
  bool listed = false;

 private:
  struct Running {
    std::unique_ptr<Action::Step> step;
    int tag;
    std::uint64_t startFrame;
    bool stopped = false;
  };
  struct Timer {
    std::string name;
    float interval;
    bool repeats;
    std::function<void(float)> tick;
    std::uint64_t startFrame;
    float elapsed = 0;
    bool stopped = false;
  };

  std::vector<std::shared_ptr<Running>> actions_;
  std::vector<std::shared_ptr<Timer>> timers_;
  std::uint32_t latestMove_ = 0;
};

}  // namespace engine
