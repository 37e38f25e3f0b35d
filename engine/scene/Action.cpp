/*
 * Builds timed changes to nodes out of steps, and combines them in sequence, in parallel or in
 * loops. An Action keeps one step as a pattern; starting it copies the pattern, and the copy holds
 * the progress. The time that has passed goes into advance, which gives nothing while the step
 * still runs and otherwise the seconds it had no use for, so that a sequence can spend them on its
 * next part in the same frame. secondsUntilChange tells how long nothing new will show, and a
 * context's stopped flag makes the composites return at once.
 */
#include "engine/Action.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/scene/Schedule.h"

namespace engine {
namespace {

using Step = Action::Step;
using Context = Step::Context;

/// Exact at both ends.
float between(float from, float to, float share) { return std::lerp(from, to, share); }
Point between(Point from, Point to, float share) {
  return {between(from.x, to.x, share), between(from.y, to.y, share)};
}

/// A step that takes a fixed time. A stepped one, unless eased, shows a change only at each multiple of its stride.
class Tween final : public Step {
 public:
  /// Shows the state at a share of the way, from 0 to 1.
  using Show = std::function<void(float share)>;
  /// Reads the start values when the step starts.
  using Begin = std::function<Show(const Context&)>;

  // A length that is zero or negative becomes 0 and ends on the first advance. A stride of 0 means
  // that any frame may show a change, and a stride longer than the step is cut to its length.
  Tween(float seconds, Begin begin, Begin beginBack, float stride = 0, bool showsFrames = false)
      : length_(seconds > 0 ? seconds : 0),
        stride_(stride > 0 ? std::min(stride, length_) : 0),
        showsFrames_(showsFrames),
        begin_(std::move(begin)),
        beginBack_(std::move(beginBack)) {}

  std::optional<float> advance(const Context& context, float seconds) override {
    // The start values are read here rather than when the action is built, so that a step late in
    // a sequence starts from where the earlier parts left the node.
    if (!show_) show_ = begin_(context);
    elapsed_ += seconds;
    // The tolerance ends a step that rounding left a hair short, instead of keeping it for one
    // more frame. The full share is shown before it ends, so the target is met exactly. A length
    // of 0 also ends here, before the division below.
    if (elapsed_ + TimeTolerance >= length_) {
      show_(1);
      return std::max(0.0F, elapsed_ - length_);
    }
    const float share = elapsed_ / length_;
    show_(easesOut_ ? std::sin(share * std::numbers::pi_v<float> / 2) : share);
    return std::nullopt;
  }

  std::unique_ptr<Step> copy() const override { return std::make_unique<Tween>(*this); }

  float secondsUntilChange() const override {
    if (!show_ || stride_ <= 0 || easesOut_) return 0;
    // The strides are counted as the shares that the step shows, so that the wait cannot pass over a change.
    const float strides = length_ / stride_;
    // With a length of 1 and a stride of 0.25 there are 4 strides; at 0.3 elapsed the next change
    // is number 2, at 0.5, so the wait is 0.2.
    const float next = (std::floor(elapsed_ / length_ * strides) + 1) / strides * length_;
    return std::max(0.0F, std::min(next, length_) - elapsed_);
  }

  // A delay has a stride too but reports 0 here, so that a loop of it is not shifted onto the
  // common beat.
  float frameSeconds() const override { return showsFrames_ ? stride_ : 0; }

  std::unique_ptr<Step> reversed() const override {
    auto back = std::make_unique<Tween>(*this);
    // Swapping keeps both ways, so reversing twice gives the first step again. A step without a
    // way back, such as moveTo, runs unchanged when reversed.
    if (beginBack_) std::swap(back->begin_, back->beginBack_);
    return back;
  }

  std::unique_ptr<Step> easedOut() const override {
    auto eased = std::make_unique<Tween>(*this);
    eased->easesOut_ = true;
    return eased;
  }

 private:
  float length_;
  float stride_;
  bool showsFrames_;
  Begin begin_;
  Begin beginBack_;
  Show show_;
  float elapsed_ = 0;
  bool easesOut_ = false;
};

Action tween(float seconds, Tween::Begin begin, Tween::Begin beginBack = nullptr, float stride = 0,
             bool showsFrames = false) {
  return Action(std::make_shared<Tween>(seconds, std::move(begin), std::move(beginBack), stride, showsFrames));
}

/// A step that takes no time.
class Call final : public Step {
 public:
  explicit Call(std::function<void(Node&)> function) : function_(std::move(function)) {}

  std::optional<float> advance(const Context& context, float seconds) override {
    function_(context.node);
    return seconds;
  }
  std::unique_ptr<Step> copy() const override { return std::make_unique<Call>(*this); }

 private:
  std::function<void(Node&)> function_;
};

/// What steps made of other steps share.
template <class Self>
class Composite : public Step {
 public:
  explicit Composite(std::vector<Action> parts) : parts_(std::move(parts)) {}

  std::unique_ptr<Step> copy() const override { return with(parts_); }

  std::unique_ptr<Step> reversed() const override {
    std::vector<Action> parts;
    for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) parts.push_back(part->reversed());
    return with(std::move(parts));
  }

  std::unique_ptr<Step> easedOut() const override {
    std::vector<Action> parts;
    for (const Action& part : parts_) parts.push_back(part.easedOut());
    return with(std::move(parts));
  }

 protected:
  std::vector<Action> parts_;

 private:
  // Copies the derived step for its own fields, such as the rounds, then swaps in the parts. Steps
  // already started would be shared between the copies through their pointers, so only a step that
  // has not advanced may be copied.
  std::unique_ptr<Step> with(std::vector<Action> parts) const {
    auto other = std::make_unique<Self>(static_cast<const Self&>(*this));
    static_cast<Composite&>(*other).parts_.swap(parts);
    return other;
  }
};

/// Its parts one after another, a number of rounds or for ever.
class Sequence final : public Composite<Sequence> {
 public:
  Sequence(std::vector<Action> parts, std::optional<int> rounds) : Composite(std::move(parts)), roundsLeft_(rounds) {}

  std::optional<float> advance(const Context& context, float seconds) override {
    bool wrapped = false;
    while (roundsLeft_.value_or(1) > 0) {
      if (next_ == parts_.size()) {
        next_ = 0;
        // An endless sequence may wrap once in each call; at the second wrap the call ends and the
        // time still left is dropped. This also ends the call when there are no parts at all.
        if (roundsLeft_) {
          --*roundsLeft_;
        } else if (std::exchange(wrapped, true)) {
          return std::nullopt;  // An endless round that takes no time must not hold up the frame.
        }
        continue;
      }
      if (!current_) {
        current_ = parts_[next_].start();
        if (!std::exchange(begun_, true)) seconds = onBeat(seconds);
      }
      const auto unused = current_->advance(context, seconds);
      if (!unused || context.stopped) return std::nullopt;
      seconds = *unused;
      current_.reset();
      ++next_;
    }
    return seconds;
  }

  float secondsUntilChange() const override { return current_ ? current_->secondsUntilChange() : 0; }

 private:
  /// An endless loop of frames starts as if it had run since the stage began, so that all such loops of related frame
  /// times change together and the screen is redrawn once for them.
  float onBeat(float seconds) const {
    const float frame = current_->frameSeconds();
    if (roundsLeft_ || parts_.size() != 1 || frame <= 0) return seconds;
    // At stage time 12.3 a loop with frames of 0.5 starts 0.3 into its first frame, so it changes
    // at 12.5 like the others.
    return static_cast<float>(std::fmod(stage().time(), static_cast<double>(frame)));
  }

  std::optional<int> roundsLeft_;
  bool begun_ = false;
  std::size_t next_ = 0;
  std::shared_ptr<Step> current_;
};

/// Its parts together, until the longest ends.
class Parallel final : public Composite<Parallel> {
 public:
  using Composite::Composite;

  std::optional<float> advance(const Context& context, float seconds) override {
    if (running_.empty()) {
      for (const Action& part : parts_) running_.push_back(part.start());
    }
    std::optional<float> unused = seconds;
    for (auto& step : running_) {
      if (!step) continue;
      const auto left = step->advance(context, seconds);
      if (context.stopped) return std::nullopt;
      if (left) step.reset();
      // The smallest remainder belongs to the part that ran longest: parts of 0.1 and 0.3 given
      // 0.5 leave 0.4 and 0.2, so 0.2 goes on. One part still running makes the result empty,
      // whatever the others left.
      unused = unused && left ? std::optional(std::min(*unused, *left)) : std::nullopt;
    }
    return unused;
  }

  float secondsUntilChange() const override {
    float wait = running_.empty() ? 0 : std::numeric_limits<float>::max();
    for (const auto& step : running_) {
      if (step) wait = std::min(wait, step->secondsUntilChange());
    }
    return wait;
  }

 private:
  std::vector<std::shared_ptr<Step>> running_;
};

// Each of these takes the function that gives the target from the start value.

Tween::Begin moving(std::function<Point(Point)> target) {
  return [target = std::move(target)](const Context& context) {
    const Point from = context.node.position();
    // Each move takes the next number from a shared counter when it starts, and sets the position
    // only while its number is the latest. An older move runs out its time without effect, so two
    // moves do not pull the node to and fro.
    return [&node = context.node, &latest = context.latestMove, self = ++context.latestMove, from,
            to = target(from)](float share) {
      if (self == latest) node.setPosition(between(from, to, share));
    };
  };
}

Tween::Begin scaling(std::function<Point(Point)> target) {
  return [target = std::move(target)](const Context& context) {
    const Point from{context.node.scaleX(), context.node.scaleY()};
    return [&node = context.node, from, to = target(from)](float share) {
      const Point scale = between(from, to, share);
      node.setScale(scale.x, scale.y);
    };
  };
}

Tween::Begin rotating(std::function<float(float)> target) {
  return [target = std::move(target)](const Context& context) {
    // Whole turns are dropped, or a spinner's angle would grow until it loses precision.
    const float from = std::fmod(context.node.rotation(), 360.0F);
    return [&node = context.node, from, to = target(from)](float share) { node.setRotation(between(from, to, share)); };
  };
}

Tween::Begin turning(float from, float to) {
  return [=](const Context& context) {
    return [&node = context.node, from, to](float share) { node.setTurn(between(from, to, share)); };
  };
}

}  // namespace

Action Action::reversed() const { return Action(step_->reversed()); }
Action Action::easedOut() const { return Action(step_->easedOut()); }
std::unique_ptr<Step> Action::start() const { return step_->copy(); }

namespace action {

Action moveTo(float seconds, Point position) {
  return tween(seconds, moving([=](Point) { return position; }));
}

Action moveBy(float seconds, Point distance) {
  return tween(seconds, moving([=](Point from) { return from + distance; }),
               moving([=](Point from) { return from - distance; }));
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(float seconds, float x, float y) {
  return tween(seconds, scaling([=](Point) { return Point{x, y}; }));
}

Action scaleBy(float seconds, float factor) { return scaleBy(seconds, factor, factor); }

Action scaleBy(float seconds, float x, float y) {
  const auto by = [](float across, float up) {
    return scaling([=](Point from) { return Point{from.x * across, from.y * up}; });
  };
  // A factor of 2 is undone by 0.5. A factor of 0 cannot be undone, so the reversed step then
  // scales forwards again.
  return tween(seconds, by(x, y), x != 0 && y != 0 ? by(1 / x, 1 / y) : nullptr);
}

Action rotateBy(float seconds, float degrees) {
  return tween(seconds, rotating([=](float from) { return from + degrees; }),
               rotating([=](float from) { return from - degrees; }));
}

Action fadeTo(float seconds, int opacity) {
  return tween(seconds, [=](const Context& context) {
    return [&node = context.node, from = context.node.opacity(), opacity](float share) {
      node.setOpacity(static_cast<int>(std::lround(between(from, opacity, share))));
    };
  });
}

Action fadeIn(float seconds) { return fadeTo(seconds, Opaque); }
Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action progressTo(float seconds, float percent) {
  return tween(seconds, [=](const Context& context) {
    // The cast throws std::bad_cast on any other kind of node, and does so when the step starts,
    // not when the action is built.
    auto& ring = dynamic_cast<ProgressRing&>(context.node);
    return [&ring, from = ring.percent(), percent](float share) { ring.setPercent(between(from, percent, share)); };
  });
}

Action turn(float seconds, float fromDegrees, float toDegrees) {
  return tween(seconds, turning(fromDegrees, toDegrees), turning(toDegrees, fromDegrees));
}

Action animate(Frames frames, float secondsPerFrame) {
  const auto count = static_cast<float>(frames.size());
  auto shared = std::make_shared<const Frames>(std::move(frames));
  return tween(
      count * secondsPerFrame,
      [=](const Context& context) {
        return [&sprite = dynamic_cast<Sprite&>(context.node), shared, count](float share) {
          if (shared->empty()) return;
          // Of 4 frames, a share of 0.3 picks index 1. The last share, 1, would give index 4, so
          // it is held at 3.
          sprite.setFrame((*shared)[std::min(static_cast<std::size_t>(share * count), shared->size() - 1)]);
        };
      },
      nullptr, secondsPerFrame, true);
}

Action delay(float seconds) {
  // The stride is the whole length, so secondsUntilChange lets the full delay pass without asking
  // for a frame.
  return tween(
      seconds, [](const Context&) { return [](float) {}; }, nullptr, seconds);
}

Action call(std::function<void()> function) {
  return Action(std::make_shared<Call>([function = std::move(function)](Node&) { function(); }));
}

Action removeSelf() {
  return Action(std::make_shared<Call>([](Node& node) { node.removeFromParent(); }));
}

Action sequence(std::vector<Action> steps) { return Action(std::make_shared<Sequence>(std::move(steps), 1)); }
Action parallel(std::vector<Action> steps) { return Action(std::make_shared<Parallel>(std::move(steps))); }

Action repeat(Action body, int times) {
  return Action(std::make_shared<Sequence>(std::vector{std::move(body)}, times));
}

// This never ends, so a step placed after it in a sequence is never reached.
Action forever(Action body) { return Action(std::make_shared<Sequence>(std::vector{std::move(body)}, std::nullopt)); }

}  // namespace action
}  // namespace engine
