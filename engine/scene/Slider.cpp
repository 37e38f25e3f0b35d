/*
 * Lets a finger choose a value in a range by moving a thumb along a track, with a bar that fills
 * up to it. Touches go through setValue, which tells the listener; construction and setRange go
 * through showValue, which just updates the parts.
 */
#include "engine/Slider.h"

#include <algorithm>

namespace engine {

Slider::Slider(const Handle<Sprite>& track, Handle<Sprite> bar, Handle<Sprite> thumb)
    : bar_(std::move(bar)), thumb_(std::move(thumb)), wholeBar_(bar_->rect()) {
  setPlacedByCorner(false);
  Node::setSize({track->width(), std::max(track->height(), thumb_->height())});
  add(track).at(size().center());
  add(bar_).anchored(anchor::Left).at({0, height() / 2});
  add(thumb_);
  showValue(minimum_);
  setSwallowsTouches(true);
  setTouchEnabled(true);
}

void Slider::setRange(float minimum, float maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  showValue(value_);
}

void Slider::setValue(float value) {
  showValue(value);
  if (onValueChanged) onValueChanged();
}

void Slider::showValue(float value) {
  // In this order a minimum above the maximum wins, where std::clamp would be undefined.
  value_ = std::max(minimum_, std::min(value, maximum_));
  const float share = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
  thumb_->setPosition({share * width(), height() / 2});
  // Cuts from the stored whole rectangle, so repeated changes do not add up. In a range of 10 to
  // 30, a value of 15 shows a quarter of the bar.
  bar_->setRect({wholeBar_.x, wholeBar_.y, share * wholeBar_.width, wholeBar_.height});
}

bool Slider::onTouchBegan(const Touch& touch) {
  // The thumb overhangs both ends of the track.
  const Rect reach{-thumb_->width() / 2, 0, width() + thumb_->width(), height()};
  if (!showing() || !reach.contains(fromCanvas(touch.location))) return false;
  held_ = true;
  // The value jumps to the finger at once, without waiting for a move.
  onTouchMoved(touch);
  return true;
}

void Slider::onTouchMoved(const Touch& touch) {
  const float share = width() > 0 ? std::clamp(fromCanvas(touch.location).x / width(), 0.0F, 1.0F) : 0;
  setValue(minimum_ + share * (maximum_ - minimum_));
}

}  // namespace engine
