#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"

namespace engine {

class Painter;
class Schedule;

/// Whether a removal also ends the actions and timers of the whole subtree.
enum class Cleanup { Yes, No };

/// An element of the scene tree: a place, a list of children that it owns, and its running actions and timers.
/// Children are placed from its lower-left corner. A plain node draws nothing and is anchored at (0, 0).
class Node : public Counted {
 public:
  static constexpr int NoTag = -1;

  Node();
  ~Node() override;

  // Place and look

  Point position() const { return position_; }
  float x() const { return position_.x; }
  float y() const { return position_.y; }
  void setPosition(Point position);
  void setX(float x) { setPosition({x, y()}); }
  void setY(float y) { setPosition({x(), y}); }

  /// The spot, as a share of the size, that lies at the position and about which the node scales and rotates.
  Point anchor() const { return anchor_; }
  void setAnchor(Point anchor);
  /// When on, as it is for layers, the position is that of the lower-left corner whatever the anchor.
  void setPlacedByCorner(bool byCorner);

  /// The size before scaling.
  Size size() const { return size_; }
  float width() const { return size_.width; }
  float height() const { return size_.height; }
  virtual void setSize(Size size);
  Size scaledSize() const { return {size_.width * scale_.x, size_.height * scale_.y}; }

  float scaleX() const { return scale_.x; }
  float scaleY() const { return scale_.y; }
  void setScale(float scale) { setScale(scale, scale); }
  void setScale(float x, float y);
  void setScaleX(float x) { setScale(x, scale_.y); }
  void setScaleY(float y) { setScale(scale_.x, y); }
  /// Shrinks the axis that the window stretches more, so that the node keeps its proportions. Each call shrinks again.
  void undoStretch();

  /// Clockwise, in degrees.
  float rotation() const { return rotation_; }
  void setRotation(float degrees);
  /// The angle of `action::turn`; 0 faces the player.
  void setTurn(float degrees);

  /// Its own flag. A hidden node hides its subtree, and keeps its actions, timers and listeners.
  bool visible() const { return visible_; }
  void setVisible(bool visible);
  /// In the running scene, and neither it nor an ancestor is hidden.
  bool showing() const;

  /// 0 to `Opaque`. It reaches the children only after `setFadesChildren(true)`.
  int opacity() const { return tint_.a; }
  void setOpacity(int opacity);
  bool fadesChildren() const { return fadesChildren_; }
  void setFadesChildren(bool fades);
  /// Multiplies the node's own colours; its alpha is ignored.
  Color tint() const { return tint_.withAlpha(Opaque); }
  void setTint(Color tint);

  /// Drawing goes by z, ties by arrival; setting z is a new arrival. A negative z draws before the parent.
  int z() const { return z_; }
  void setZ(int z);
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  Transform toParent() const;
  Transform toCanvas() const;
  Point toCanvas(Point local) const { return toCanvas()(local); }
  Point fromCanvas(Point point) const { return toCanvas().inverse()(point); }
  /// The rectangle that the node covers in its parent, and on the canvas.
  Rect bounds() const { return toParent()(Rect(size_)); }
  Rect canvasBounds() const { return toCanvas()(Rect(size_)); }
  bool covers(Point onCanvas) const { return Rect(size_).contains(fromCanvas(onCanvas)); }

  // Tree

  /// Adds a child, which keeps its z and tag, and hands it back for chaining. It leaves any parent that it had.
  template <class T>
  Handle<T> add(Handle<T> child) {
    attach(child);
    return child;
  }
  template <class T>
  Handle<T> add(T* child) {
    return add(Handle<T>(child));
  }
  /// As above, with z and tag set before the child enters the scene.
  template <class Child>
  auto add(const Child& child, int z) {
    child->setZ(z);
    return add(child);
  }
  template <class Child>
  auto add(const Child& child, int z, int tag) {
    child->setTag(tag);
    return add(child, z);
  }

  /// Each does nothing when there is no such child.
  void remove(Node* child, Cleanup cleanup = Cleanup::Yes);
  void removeByTag(int tag, Cleanup cleanup = Cleanup::Yes) { remove(childByTag(tag), cleanup); }
  void removeChildren(Cleanup cleanup = Cleanup::Yes);
  void removeFromParent(Cleanup cleanup = Cleanup::Yes);

  Node* parent() const { return parent_; }
  /// In drawing order. Copy the list before changing the tree while going through it.
  const std::vector<Handle<Node>>& children() const { return children_; }
  /// The first direct child with the tag, or null; also null when that child is no T.
  Node* childByTag(int tag) const;
  template <class T>
  T* childByTag(int tag) const {
    return dynamic_cast<T*>(childByTag(tag));
  }
  /// The first direct child that is a T, or null.
  template <class T>
  T* childOfType() const {
    for (const auto& child : children_) {
      if (auto* found = dynamic_cast<T*>(child.get())) return found;
    }
    return nullptr;
  }
  bool inScene() const { return inScene_; }

  // Time. Actions and timers wait while the node is outside the running scene.

  void run(const Action& action, int tag = NoTag);
  /// Ends the node's own actions where they stand; its children's go on.
  void stopActions();
  void stopAction(int tag);
  bool hasActions() const;

  /// Calls `tick` after each interval (0: each frame), at most once a frame, with the seconds that really went by if it
  /// takes a float. A timer of the same name is replaced.
  void every(std::string_view name, float seconds, std::function<void(float)> tick);
  void every(std::string_view name, float seconds, std::function<void()> tick);
  /// Calls `function` once. A timer of the same name is replaced.
  void after(std::string_view name, float seconds, std::function<void()> function);
  void cancelTimer(std::string_view name);
  void cancelTimers();
  bool hasTimer(std::string_view name) const;

  /// Whether the children are cut off at the node's rectangle.
  bool clipsChildren() const { return clipsChildren_; }
  void setClipsChildren(bool clips);

 protected:
  /// Run inside add and remove, for the whole subtree: a node enters before its children and leaves after them.
  /// They may change the tree. The engine's own classes leave them empty, so an override need not call up to those.
  virtual void onEnter() {}
  virtual void onExit() {}

  /// Draws the node itself, in its own space.
  virtual void draw(Painter&) {}
  /// Asks for a new frame, if the node shows.
  void changed() const;

 private:
  friend class Stage;
  friend class Layer;

  virtual void sceneChanged() {}
  void attach(const Handle<Node>& child);
  void insertByZ(Handle<Node> child);
  void enter();
  void exit();
  void cleanUp();
  void paint(Painter& painter, const Transform& parentToCanvas, int parentOpacity);
  Schedule& schedule();
  template <class T>
  void change(T& field, T value);

  Point position_;
  Point anchor_;
  Point scale_{1, 1};
  Size size_;
  float rotation_ = 0;
  float turn_ = 0;
  Color tint_;
  int z_ = 0;
  int tag_ = NoTag;
  bool visible_ = true;
  bool placedByCorner_ = false;
  bool fadesChildren_ = false;
  bool clipsChildren_ = false;
  bool inScene_ = false;
  Node* parent_ = nullptr;
  std::vector<Handle<Node>> children_;
  std::unique_ptr<Schedule> schedule_;
};

}  // namespace engine
