#pragma once

#include <functional>

#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace engine {

/// A thumb that is dragged along a track, with a bar up to it. It is as long as its track, placed by its centre, and
/// works rotated. It listens from the start and swallows a touch on its thumb or track.
class Slider : public Layer {
 public:
  Slider(const Handle<Sprite>& track, Handle<Sprite> bar, Handle<Sprite> thumb);

  /// Comes on every setting of the value, by the finger or by code, changed or not.
  std::function<void()> onValueChanged;

  float minimum() const { return minimum_; }
  float maximum() const { return maximum_; }
  /// Reports nothing. With a maximum that is not above the minimum the thumb is pinned at the minimum.
  void setRange(float minimum, float maximum);
  float value() const { return value_; }
  /// Clamps to the range.
  void setValue(float value);
  /// True while a finger drags the thumb.
  bool held() const { return held_; }
  Sprite* thumb() const { return thumb_; }

 protected:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch&) override { held_ = false; }
  void onTouchLost() override { held_ = false; }

 private:
  void showValue(float value);

  Handle<Sprite> bar_;
  Handle<Sprite> thumb_;
  Rect wholeBar_;
  float minimum_ = 0;
  float maximum_ = 1;
  float value_ = 0;
  bool held_ = false;
};

}  // namespace engine
