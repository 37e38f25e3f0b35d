/*
 * Lets a touch press items, swelling the one under it, and runs an item's function when the touch
 * ends on it. Presses go through Menu::press, which keeps at most one item pressed.
 */
#include "engine/Menu.h"

namespace engine {

MenuItem::MenuItem(Handle<Node> look, std::function<void()> onTap) : look_(std::move(look)), onTap_(std::move(onTap)) {
  setAnchor(anchor::Center);
  Node::setSize(look_->size());
  setFadesChildren(true);
  add(look_).anchored(anchor::Center).at(size().center());
}

void MenuItem::setPressed(bool pressed) {
  constexpr float Swell = 1.1F;
  // The scale is read at each press, so a release must come before the next press, or the swelling
  // would build up; Menu::press sees to that.
  if (pressed) restScale_ = {look_->scaleX(), look_->scaleY()};
  const Point scale = pressed ? restScale_ * Swell : restScale_;
  look_->setScale(scale.x, scale.y);
}

Menu::Menu() {
  setSwallowsTouches(true);
  setTouchEnabled(true);
}

Handle<MenuItem> Menu::addItem(Handle<Node> look, std::function<void()> onTap) {
  return add(make<MenuItem>(std::move(look), std::move(onTap)));
}

MenuItem* Menu::itemAt(Point point) const {
  for (const auto& child : children()) {
    auto* item = dynamic_cast<MenuItem*>(child.get());
    if (item && item->enabled() && item->showing() && item->covers(point)) return item;
  }
  return nullptr;
}

void Menu::press(MenuItem* item) {
  if (item == pressed_) return;
  if (pressed_) pressed_->setPressed(false);
  pressed_ = item;
  if (pressed_) pressed_->setPressed(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
  press(itemAt(touch.location));
  return pressed_ != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) { press(itemAt(touch.location)); }

void Menu::onTouchEnded(const Touch& touch) {
  // The release comes first, so the item is back at its own scale before its function runs.
  press(nullptr);
  if (MenuItem* item = itemAt(touch.location); item && item->onTap_) item->onTap_();
}

}  // namespace engine
