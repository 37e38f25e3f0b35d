#pragma once

#include <functional>

#include "engine/Layer.h"

namespace engine {

/// An entry of a Menu: a label or a sprite that swells while it is pressed. Anchored at its centre, and at first as
/// large as its look, which is centred in it.
class MenuItem : public Node {
 public:
  MenuItem(Handle<Node> look, std::function<void()> onTap);

  Node* look() const { return look_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

 private:
  friend class Menu;
  void setPressed(bool pressed);

  Handle<Node> look_;
  std::function<void()> onTap_;
  Point restScale_;
  bool enabled_ = true;
};

/// A layer at (0, 0) that hands taps to its MenuItem children and swallows them. It listens from the start
/// (`setTouchEnabled` switches it), but takes nothing while it does not show.
class Menu : public Layer {
 public:
  Menu();

  Handle<MenuItem> addItem(Handle<Node> look, std::function<void()> onTap);

 protected:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchLost() override { press(nullptr); }

 private:
  MenuItem* itemAt(Point point) const;
  void press(MenuItem* item);

  Handle<MenuItem> pressed_;
};

}  // namespace engine
