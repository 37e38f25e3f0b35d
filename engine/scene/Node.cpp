/*
 * Keeps the tree of nodes that makes up a scene, with children held in order of z and a plain
 * pointer back to the parent. The setters pass through change, which asks the stage for a new
 * drawing when a value differs and the node shows. Entering and leaving the scene run down the
 * tree, and hooks called on the way may rearrange it, so those loops go through copies and check
 * again. Actions and timers live in a Schedule made on first need, which the stage steps while the
 * node is in the scene. Painting goes down the same tree, handing on the transform and the
 * opacity.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Stage.h"
#include "engine/render/Painter.h"
#include "engine/scene/Schedule.h"

namespace engine {
namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

/// The unit vector at a clockwise angle; exact at right angles, so that such a node stays on whole pixels.
Point heading(float degrees) {
  // The y axis points up, so a clockwise angle has a negative sine: 90 degrees gives (0, -1).
  const Point unit{std::cos(degrees * RadiansPerDegree), -std::sin(degrees * RadiansPerDegree)};
  return std::fmod(degrees, 90.0F) == 0 ? Point{std::round(unit.x), std::round(unit.y)} : unit;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
  // A child that is also held elsewhere outlives this node, and must not keep a pointer to it.
  for (const auto& child : children_) child->parent_ = nullptr;
}

template <class T>
void Node::change(T& field, T value) {
  if (field == value) return;
  field = value;
  changed();
}

void Node::changed() const {
  // showing() comes first because stage() throws when there is no stage; a node outside a scene
  // can thus be set up without one.
  if (showing()) stage().invalidate();
}

void Node::setPosition(Point position) { change(position_, position); }
void Node::setAnchor(Point anchor) { change(anchor_, anchor); }
void Node::setPlacedByCorner(bool byCorner) { change(placedByCorner_, byCorner); }
void Node::setSize(Size size) { change(size_, size); }
void Node::setScale(float x, float y) { change(scale_, {x, y}); }
void Node::setRotation(float degrees) { change(rotation_, degrees); }
void Node::setTurn(float degrees) { change(turn_, degrees); }
void Node::setOpacity(int opacity) { change(tint_, tint_.withAlpha(std::clamp(opacity, 0, Opaque))); }
// The alpha of the given color is dropped, since the alpha of tint_ holds the opacity that
// setOpacity chose.
void Node::setTint(Color tint) { change(tint_, tint.withAlpha(tint_.a)); }
void Node::setFadesChildren(bool fades) { change(fadesChildren_, fades); }
void Node::setClipsChildren(bool clips) { change(clipsChildren_, clips); }

// Shrinks the axis that the stage stretches more. With a stretch of (1, 2) the y scale is halved,
// so both axes end up at 1. It works on the current scale, so a second call shrinks the node
// again.
void Node::undoStretch() {
  const Point stretch = stage().stretch();
  if (stretch.x < stretch.y) {
    setScaleY(scale_.y * stretch.x / stretch.y);
  } else {
    setScaleX(scale_.x * stretch.y / stretch.x);
  }
}

void Node::setVisible(bool visible) {
  if (visible == visible_) return;
  // changed() does nothing for a node that does not show, so hiding is reported by this call and
  // appearing by the one after the assignment.
  changed();
  visible_ = visible;
  changed();
}

bool Node::showing() const {
  if (!inScene_) return false;
  for (const Node* node = this; node; node = node->parent_) {
    if (!node->visible_) return false;
  }
  return true;
}

void Node::setZ(int z) {
  z_ = z;
  if (!parent_) return;
  // The handle keeps the node alive while it is out of the parent's list. Even with an unchanged z
  // the node moves in front of its siblings of that z.
  const Handle<Node> self = this;
  if (std::erase(parent_->children_, self) > 0) parent_->insertByZ(self);
  changed();
}

Transform Node::toParent() const {
  const Point right = rotation_ == 0 ? Point{1, 0} : heading(rotation_);
  // A turn about the upright axis narrows the width by its cosine: 60 degrees leaves half, 90
  // nothing, and 180 mirrors the node.
  const float squeeze = turn_ == 0 ? 1 : heading(turn_).x;
  const Point pivot{anchor_.x * size_.width, anchor_.y * size_.height};
  Transform transform{right * (scale_.x * squeeze), Point{-right.y, right.x} * scale_.y, {}};
  // The origin is still zero when transform(pivot) is taken, so this puts the pivot on the
  // position. Size 100 by 50, anchor in the middle, scale 2, position (200, 100): the pivot (50,
  // 25) maps to (100, 50) and the origin becomes (100, 50). Placed by corner, the pivot is added
  // back, which gives (150, 75).
  transform.origin = position_ + ((placedByCorner_ ? pivot : Point{}) - transform(pivot));
  return transform;
}

Transform Node::toCanvas() const { return parent_ ? parent_->toCanvas() * toParent() : toParent(); }

void Node::attach(const Handle<Node>& child) {
  // Without a clean-up, the actions and timers of a child that changes parents live on.
  child->removeFromParent(Cleanup::No);
  child->parent_ = this;
  insertByZ(child);
  // Comes last, because the hooks and showing() need the parent link. If this node is not in the
  // scene yet, its own enter() takes the child along.
  if (inScene_) child->enter();
}

void Node::insertByZ(Handle<Node> child) {
  // The upper bound puts a new child behind its equals in the list, and so in front of them on
  // screen: 0 added to 0, 0, 5 goes to index 2.
  const auto place = std::ranges::upper_bound(children_, child->z_, {}, [](const auto& other) { return other->z_; });
  children_.insert(place, std::move(child));
}

void Node::remove(Node* child, Cleanup cleanup) {
  if (std::erase_if(children_, [child](const auto& other) { return other.get() == child; }) == 0) return;
  if (child->inScene_) {
    // Must come before exit(), after which the child no longer counts as showing and its
    // disappearance would not be drawn.
    child->changed();
    child->exit();
    // An exit hook may have given it a new place.
    if (child->inScene_ || child->parent_ != this) return;
  }
  // Cleared after exit(), so that the exit hooks can still reach the parent.
  child->parent_ = nullptr;
  if (cleanup == Cleanup::Yes) child->cleanUp();
}

void Node::removeChildren(Cleanup cleanup) {
  // Goes through a copy, as each removal changes the list; a child that a hook has already taken
  // away is not found by remove and is passed over.
  for (const auto& child : std::vector(children_)) remove(child, cleanup);
}

void Node::removeFromParent(Cleanup cleanup) {
  if (parent_) parent_->remove(this, cleanup);
}

Node* Node::childByTag(int tag) const {
  const auto found = std::ranges::find(children_, tag, [](const auto& child) { return child->tag_; });
  return found == children_.end() ? nullptr : found->get();
}

void Node::enter() {
  // Set before the rest, since changed(), schedule() and attach() all ask for it.
  inScene_ = true;
  sceneChanged();
  changed();
  // Called for its side effect: it lists the node with the stage again, so that actions started or
  // paused outside the scene move on.
  if (schedule_) schedule();
  onEnter();
  for (const auto& child : std::vector(children_)) {
    // onEnter or a sibling may have moved the child away, or added it, in which case attach has
    // already let it enter.
    if (inScene_ && child->parent_ == this && !child->inScene_) child->enter();
  }
}

// The children leave before this node's onExit is called, the reverse of enter(). Actions and
// timers are merely paused here; cleanUp() is what ends them.
void Node::exit() {
  inScene_ = false;
  sceneChanged();
  for (const auto& child : std::vector(children_)) {
    if (!inScene_ && child->parent_ == this && child->inScene_) child->exit();
  }
  onExit();
}

void Node::cleanUp() {
  stopActions();
  cancelTimers();
  for (const auto& child : children_) child->cleanUp();
}

Schedule& Node::schedule() {
  if (!schedule_) schedule_ = std::make_unique<Schedule>();
  // The exchange keeps a node from being listed twice. Outside the scene nothing is listed, and
  // enter() catches up on it.
  if (inScene_ && !std::exchange(schedule_->listed, true)) stage().busyNodes_.emplace_back(this);
  return *schedule_;
}

void Node::run(const Action& action, int tag) { schedule().run(action, tag); }
bool Node::hasActions() const { return schedule_ && schedule_->hasActions(); }
bool Node::hasTimer(std::string_view name) const { return schedule_ && schedule_->hasTimer(name); }

void Node::stopActions() {
  if (schedule_) schedule_->stopActions(std::nullopt);
}

void Node::stopAction(int tag) {
  if (schedule_) schedule_->stopActions(tag);
}

void Node::every(std::string_view name, float seconds, std::function<void(float)> tick) {
  schedule().startTimer(name, seconds, true, std::move(tick));
}

void Node::every(std::string_view name, float seconds, std::function<void()> tick) {
  schedule().startTimer(name, seconds, true, [tick = std::move(tick)](float) { tick(); });
}

void Node::after(std::string_view name, float seconds, std::function<void()> function) {
  schedule().startTimer(name, seconds, false, [function = std::move(function)](float) { function(); });
}

void Node::cancelTimer(std::string_view name) {
  if (schedule_) schedule_->cancelTimers(name);
}

void Node::cancelTimers() {
  if (schedule_) schedule_->cancelTimers(std::nullopt);
}

void Node::paint(Painter& painter, const Transform& parentToCanvas, int parentOpacity) {
  if (!visible_) return;
  const Transform transform = parentToCanvas * toParent();
  // Just the parent's opacity is multiplied in; its color does not tint the children.
  const Color tint = tint_ * Color{}.withAlpha(parentOpacity);
  const auto paintChildren = [&](auto first, auto last) {
    if (first == last) return;
    painter.setNode(transform, tint);
    // The clip lasts until this group of children is painted, so the node's own drawing is not cut
    // by it.
    const Painter::Clip clip(painter, clipsChildren_ ? std::optional(Rect(size_)) : std::nullopt);
    // When the node does not fade its children, they start from full opacity, whatever the opacity
    // further up.
    for (; first != last; ++first) (*first)->paint(painter, transform, fadesChildren_ ? tint.a : Opaque);
  };

  // Relies on the order that insertByZ keeps: children with a negative z are painted behind the
  // node, the others in front.
  const auto inFront = std::ranges::partition_point(children_, [](const auto& child) { return child->z_ < 0; });
  paintChildren(children_.begin(), inFront);
  if (tint.a > 0) {
    // Set again, because the children painted before have put their own transform and tint in
    // place.
    painter.setNode(transform, tint);
    draw(painter);
  }
  paintChildren(inFront, children_.end());
}

}  // namespace engine
