#pragma once

#include <cstdint>

#include "engine/Node.h"

namespace engine {

/// The one finger, in canvas coordinates.
struct Touch {
  Point location;
  Point previous;
  Point start;
};

/// A node that can listen to the finger and to Back. It is canvas-sized, placed by its lower-left corner and scales
/// about its centre. It listens while it is in the scene, hidden or not. A layer that starts listening during an event
/// does not get that event, and one that stops gets nothing more.
class Layer : public Node {
 public:
  Layer();

  /// Off at first. Touches are offered to the topmost layer first.
  bool touchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled);
  /// Whether a touch that this layer claims is kept from the layers under it. Off at first.
  void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }
  /// For the on-screen keyboard: while this layer listens, no touch goes past it, claimed or not, and no Back.
  void setBlocksTouches(bool blocks) { blocksTouches_ = blocks; }

  /// Off at first. Back goes to every layer that has keys on, topmost first, and stops at one that blocks touches.
  void setKeysEnabled(bool enabled);

 protected:
  /// True claims the touch: its moves and its end then come here too.
  virtual bool onTouchBegan(const Touch&) { return false; }
  virtual void onTouchMoved(const Touch&) {}
  virtual void onTouchEnded(const Touch&) {}
  /// A claimed touch will not end here, because the layer stopped listening or left the scene.
  virtual void onTouchLost() {}
  virtual void onBack() {}

 private:
  friend class Stage;

  void sceneChanged() final;
  void dropTouch();

  bool touchEnabled_ = false;
  bool swallowsTouches_ = false;
  bool blocksTouches_ = false;
  bool keysEnabled_ = false;
  bool holdsTouch_ = false;
  // Counted up whenever listening starts or stops, which tells a listener from its successor during one event.
  std::uint32_t touchEpoch_ = 0;
  std::uint32_t keysEpoch_ = 0;
};

/// A layer filled with one colour. The colour's alpha is the layer's opacity.
class ColorLayer : public Layer {
 public:
  explicit ColorLayer(Color color, Size size = Canvas);

 protected:
  void draw(Painter& painter) override;
};

}  // namespace engine
