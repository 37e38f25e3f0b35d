/*
 * Sets up layers that cover the canvas by default, and keeps track of whether they take touches
 * and keys.
 */
#include "engine/Layer.h"

#include "engine/render/Painter.h"

namespace engine {

Layer::Layer() {
  setPlacedByCorner(true);
  setAnchor(anchor::Center);
  Node::setSize(Canvas);
}

void Layer::setTouchEnabled(bool enabled) {
  if (std::exchange(touchEnabled_, enabled) != enabled) dropTouch();
}

void Layer::setKeysEnabled(bool enabled) {
  if (std::exchange(keysEnabled_, enabled) != enabled) ++keysEpoch_;
}

void Layer::sceneChanged() {
  ++keysEpoch_;
  dropTouch();
}

void Layer::dropTouch() {
  ++touchEpoch_;
  // The flag is cleared before onTouchLost runs, so a call back into dropTouch from there does not
  // report the loss twice.
  if (std::exchange(holdsTouch_, false)) onTouchLost();
}

ColorLayer::ColorLayer(Color color, Size size) {
  Node::setSize(size);
  setTint(color);
  setOpacity(color.a);
}

void ColorLayer::draw(Painter& painter) { painter.fillRect(Rect(size()), Color{}); }

}  // namespace engine
