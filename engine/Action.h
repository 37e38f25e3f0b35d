#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Texture.h"

namespace engine {

class Node;

/// A change over time, for Node::run. It is a value: one action may be run on many nodes, and many times.
///
/// A step reads its start value when it starts and ends exactly on its target; with a length of 0 or less it ends on
/// the next frame. A move that starts takes over from one that is running on the same node, which then only waits out
/// its time.
class Action {
 public:
  class Step;
  explicit Action(std::shared_ptr<const Step> step) : step_(std::move(step)) {}

  /// The way back, for the relative steps (`...By`, `turn`) and what is composed of them. Any other step stays as it
  /// is.
  Action reversed() const;
  /// Starts fast and slows down along a sine.
  Action easedOut() const;
  /// A copy that has not started yet.
  std::unique_ptr<Step> start() const;

 private:
  std::shared_ptr<const Step> step_;
};

namespace action {

Action moveTo(float seconds, Point position);
Action moveBy(float seconds, Point distance);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float x, float y);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float x, float y);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// Fills a ProgressRing up to `percent`.
Action progressTo(float seconds, float percent);
/// Turns the node about its upright axis through the anchor, shown as a squeeze: at 90 degrees it is edge-on. Position
/// and scale keep their values.
Action turn(float seconds, float fromDegrees, float toDegrees);
/// Shows each frame on a Sprite in turn and stays on the last.
Action animate(Frames frames, float secondsPerFrame);
Action delay(float seconds);
/// The function may stop its node's actions or remove the node.
Action call(std::function<void()> function);
Action removeSelf();

Action sequence(std::vector<Action> steps);
Action parallel(std::vector<Action> steps);
Action repeat(Action body, int times);
Action forever(Action body);

}  // namespace action
}  // namespace engine
