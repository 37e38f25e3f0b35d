#pragma once

#include <functional>

#include "engine/Layer.h"

namespace engine {

enum class Direction { Vertical, Horizontal };

/// Where content rests that does not fill its view.
enum class Gravity {
  None,    ///< At the top, or at the left.
  Bottom,  ///< Of a vertical view.
  Center,  ///< Of a horizontal view.
};

/// A window onto content that is dragged, coasts and bounces back. Its size is the window's; what scrolls is added to
/// `content()`. It listens from the start (`setTouchEnabled` switches it), claims only touches inside itself while it
/// shows, and swallows none.
class ScrollView : public Layer {
 public:
  explicit ScrollView(Size viewSize, Direction direction = Direction::Vertical);

  /// After every change of the offset, by code too.
  std::function<void()> didScroll;
  /// After an animated move: a bounce back, or `scrollTo`.
  std::function<void()> endedScroll;
  /// When the coasting after a drag ends within the bounds.
  std::function<void()> finishScroll;

  Node& content() const { return *content_; }
  Size contentSize() const { return content_->size(); }
  /// Leaves the offset alone.
  void setContentSize(Size size) { content_->setSize(size); }
  Direction direction() const { return direction_; }

  /// The content's lower-left corner in the view.
  Point offset() const { return content_->position(); }
  /// Moves at once, even out of bounds, and ends any coasting or animated move.
  void setOffset(Point offset);
  /// Moves there in a short animation.
  void scrollTo(Point offset, float seconds = 0.15F);
  /// The bounds of the resting offset; they meet when the content is too short to scroll.
  Point minOffset() const;
  Point maxOffset() const;
  Point clampOffset(Point offset) const;
  /// Shows the top, or the left end.
  void scrollToStart();

  void setGravity(Gravity gravity);
  /// On at first. Without it the content stops at its bounds.
  void setBounces(bool bounces) { bounces_ = bounces; }

 protected:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchLost() override;

  /// Runs before `didScroll`.
  virtual void offsetChanged() {}
  /// A touch ended without a drag.
  virtual void tapped(Point /*onCanvas*/) {}

 private:
  float along(Point point) const { return direction_ == Direction::Vertical ? point.y : point.x; }
  Point withAlong(Point point, float value) const;
  float overshoot() const { return along(offset()) - along(clampOffset(offset())); }
  void moveContent(Point offset);
  void stopMoving();
  void coast(float seconds);
  void settle();

  Handle<Node> content_;
  Direction direction_;
  Gravity gravity_ = Gravity::None;
  bool bounces_ = true;
  bool dragging_ = false;      // from when the finger has moved far enough to scroll until it lifts
  bool interrupted_ = false;   // the finger came down on content that had not come to rest
  bool caughtMoving_ = false;  // ... and that was still fast
  float velocity_ = 0;         // points a second
  float unsampledTravel_ = 0;
  double sampledAt_ = 0;
};

}  // namespace engine
