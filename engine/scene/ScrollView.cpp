/*
 * Scrolls a content node inside a clipping view by changing the content's position, the offset,
 * along one direction. A drag moves the content with the finger and measures its speed; lifting
 * the finger hands over to coast, which slows down and ends in settle, and settle brings overshot
 * content back through scrollTo. Coasting and scrollTo share one timer name on the content, so
 * that at most one of them runs and stopMoving ends either.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Stage.h"

namespace engine {
namespace {

constexpr std::string_view Motion = "scroll";

constexpr float DragThreshold = 8;  // points
/// How far content beyond a bound follows the finger.
constexpr float OverscrollGrip = 0.7F;
/// A finger that rests this long before it lifts throws nothing.
constexpr double RestSeconds = 0.1;
// Speeds are in points a second; a friction is the rate at which the speed decays.
constexpr float TopSpeed = 5000;
constexpr float StillSpeed = 30;
constexpr float CatchSpeed = 150;
constexpr float Friction = 3.5F;
constexpr float OverscrollFriction = 40;
constexpr float BounceSeconds = 0.25F;

}  // namespace

ScrollView::ScrollView(Size viewSize, Direction direction) : content_(add(make<Node>())), direction_(direction) {
  Node::setSize(viewSize);
  setContentSize(viewSize);
  setClipsChildren(true);
  setTouchEnabled(true);
}

Point ScrollView::withAlong(Point point, float value) const {
  return direction_ == Direction::Vertical ? Point{point.x, value} : Point{value, point.y};
}

// Content larger than the view has a negative spare, which is the lowest offset: a view of 100
// with content of 300 goes from -200 to 0. Content that fits has one resting place, where the
// lowest and highest offset are equal, chosen by gravity.
Point ScrollView::minOffset() const {
  const Point spare{width() - contentSize().width, height() - contentSize().height};
  if (along(spare) <= 0) return withAlong({}, along(spare));
  if (direction_ == Direction::Vertical) return {0, gravity_ == Gravity::Bottom ? 0 : spare.y};
  return {gravity_ == Gravity::Center ? spare.x / 2 : 0, 0};
}

Point ScrollView::maxOffset() const { return withAlong({}, std::max(0.0F, along(minOffset()))); }

Point ScrollView::clampOffset(Point offset) const {
  return withAlong(offset, std::clamp(along(offset), along(minOffset()), along(maxOffset())));
}

// With y pointing up, the top of vertical content meets the top of the view at the lowest offset;
// horizontal content starts at its highest.
void ScrollView::scrollToStart() { setOffset(direction_ == Direction::Vertical ? minOffset() : maxOffset()); }

void ScrollView::setGravity(Gravity gravity) {
  gravity_ = gravity;
  setOffset(clampOffset(offset()));
}

void ScrollView::setOffset(Point offset) {
  stopMoving();
  moveContent(offset);
}

// Leaves the motion timer running, as coast and scrollTo call this from within it; setOffset stops
// it first.
void ScrollView::moveContent(Point offset) {
  content_->setPosition(offset);
  offsetChanged();
  if (didScroll) didScroll();
}

void ScrollView::stopMoving() {
  // On the content, so that a screen's own timers on the view are not in the way.
  content_->cancelTimer(Motion);
  velocity_ = 0;
}

void ScrollView::scrollTo(Point target, float seconds) {
  stopMoving();
  content_->every(Motion, 0, [this, from = offset(), target, seconds, elapsed = 0.0F](float step) mutable {
    elapsed += step;
    // Zero seconds never enter this branch, so the first call lands on the target without a
    // division.
    if (elapsed < seconds) {
      const float left = 1 - elapsed / seconds;
      // Slows towards the end: at half the time a quarter of the way is left.
      moveContent(target + (from - target) * (left * left));
      return;
    }
    // Lands exactly on the target and cancels this very timer before endedScroll is called, which
    // may therefore start a new scroll.
    setOffset(target);
    if (endedScroll) endedScroll();
  });
}

bool ScrollView::onTouchBegan(const Touch& touch) {
  if (!showing() || !covers(touch.location)) return false;
  // Both flags must be read before stopMoving, which cancels the timer and sets the speed to 0.
  interrupted_ = content_->hasTimer(Motion);
  caughtMoving_ = std::abs(velocity_) > CatchSpeed;
  stopMoving();
  unsampledTravel_ = 0;
  sampledAt_ = stage().time();
  return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
  if (!dragging_ && (touch.location - touch.start).length() < DragThreshold) return;
  // The first drag step counts from where the finger came down, so the way to the threshold is not
  // lost: from 100 by way of 106 to 109 it moves 9, not 3.
  const Point from = std::exchange(dragging_, true) ? touch.previous : touch.start;
  const float travel = along(fromCanvas(touch.location) - fromCanvas(from));

  unsampledTravel_ += travel;
  // Stage time stands still between frames, so several moves can arrive at the same time. Their
  // travel is added up until time has passed, which also avoids dividing by zero.
  if (const double elapsed = stage().time() - sampledAt_; elapsed > 0) {
    const auto speed = static_cast<float>(std::exchange(unsampledTravel_, 0.0F) / elapsed);
    // Blends in 60 percent of the new speed, which evens out jumps: 20 points in 0.02 seconds,
    // from rest, give 600 rather than 1000.
    velocity_ = std::clamp(std::lerp(velocity_, speed, 0.6F), -TopSpeed, TopSpeed);
    sampledAt_ = stage().time();
  }

  // Work on where the content would be if nothing held it back, so that the way out and the way back are alike.
  const Point loose = withAlong(offset(), along(clampOffset(offset())) + overshoot() / OverscrollGrip + travel);
  // With a bound at 0 and an overshoot of 7, the loose place is 10; 10 points more make it 20,
  // which shows at 14.
  const Point bounded = clampOffset(loose);
  moveContent(bounces_ ? bounded + (loose - bounded) * OverscrollGrip : bounded);
}

void ScrollView::onTouchEnded(const Touch& touch) {
  if (std::exchange(dragging_, false)) {
    if (overshoot() != 0 || stage().time() - sampledAt_ > RestSeconds) velocity_ = 0;
    // Started even at speed 0, where the first call finds the content still and settles it.
    content_->every(Motion, 0, [this](float seconds) { coast(seconds); });
    return;
  }
  // The touch has stopped a motion under way, which may have left the content beyond a bound.
  if (interrupted_) settle();
  // A finger that only stops a moving list chooses nothing.
  if (!caughtMoving_ && covers(touch.location)) tapped(touch.location);
}

void ScrollView::onTouchLost() {
  if (!std::exchange(dragging_, false) && !interrupted_) return;
  // Timers do not run outside the scene, so there the content jumps to its bound instead of
  // bouncing.
  if (inScene()) {
    settle();
  } else {
    setOffset(clampOffset(offset()));
  }
}

void ScrollView::coast(float seconds) {
  const float friction = overshoot() == 0 ? Friction : OverscrollFriction;
  const float kept = std::exp(-friction * seconds);
  // The exact distance under exponential decay, so the way does not depend on the frame rate. Left
  // to run out, 700 points a second at a friction of 3.5 go 200 points.
  const Point next = withAlong(offset(), along(offset()) + velocity_ * (1 - kept) / friction);
  velocity_ *= kept;
  const Point allowed = bounces_ ? next : clampOffset(next);
  if (allowed != offset()) moveContent(allowed);
  // didScroll may have stopped the motion, and then nothing is left to settle. A difference
  // between allowed and next means that a view without bounce has hit its bound.
  if (content_->hasTimer(Motion) && (allowed != next || std::abs(velocity_) < StillSpeed)) settle();
}

void ScrollView::settle() {
  stopMoving();
  if (overshoot() != 0) {
    // A bounce reports its end through endedScroll; finishScroll is called when the content
    // already lies within its bounds.
    scrollTo(clampOffset(offset()), BounceSeconds);
  } else if (finishScroll) {
    finishScroll();
  }
}

}  // namespace engine
