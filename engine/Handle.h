#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/Geometry.h"

namespace engine {

/// Base of whatever handles keep alive. An object whose last handle has gone lives on to the end of the frame, so a
/// callback may remove its own node and a plain pointer is good for the frame in which it was taken. Main thread only.
class Counted {
 public:
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
  virtual ~Counted();

  /// Frees every object without a handle. The stage calls it at the end of each frame.
  static void freeUnheld();
  /// How many objects exist, for finding leaks.
  static std::size_t liveCount();

 protected:
  Counted();

 private:
  template <class T>
  friend class Handle;
  template <class T>
  friend class Weak;

  void hold() { ++holders_; }
  void letGo();
  std::shared_ptr<const bool> aliveFlag() const;

  int holders_ = 0;
  bool awaitsFreeing_ = false;
  mutable std::shared_ptr<bool> alive_;
};

/// Keeps a node alive. It converts to a plain pointer, and its chaining setters let one line place an element:
///
///     title_ = add(make<Label>("Bạn bè", font)).at({400, 450}).colored(gold).z(2);
///
/// T may be incomplete wherever the handle is only copied, tested or destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Handle(U* object) : Handle(object, object) {}
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Handle(const Handle<U>& other) : Handle(other.get()) {}
  Handle(const Handle& other) : Handle(other.object_, other.counted_) {}
  Handle(Handle&& other) noexcept
      : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
  Handle& operator=(Handle other) noexcept {
    std::swap(object_, other.object_);
    std::swap(counted_, other.counted_);
    return *this;
  }
  ~Handle() {
    if (counted_) counted_->letGo();
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  operator T*() const { return object_; }

  Handle at(Point position) const { return object_->setPosition(position), *this; }
  Handle anchored(Point anchor) const { return object_->setAnchor(anchor), *this; }
  Handle sized(Size size) const { return object_->setSize(size), *this; }
  Handle scaled(float scale) const { return object_->setScale(scale), *this; }
  Handle scaled(float x, float y) const { return object_->setScale(x, y), *this; }
  /// See Node::undoStretch; it comes after `scaled`.
  Handle unstretched() const { return object_->undoStretch(), *this; }
  Handle rotated(float degrees) const { return object_->setRotation(degrees), *this; }
  Handle z(int z) const { return object_->setZ(z), *this; }
  Handle tagged(int tag) const { return object_->setTag(tag), *this; }
  Handle shown(bool visible) const { return object_->setVisible(visible), *this; }
  Handle hidden() const { return shown(false); }
  Handle faded(int opacity) const { return object_->setOpacity(opacity), *this; }
  Handle tinted(Color tint) const { return object_->setTint(tint), *this; }
  // For sprites.
  Handle mirrored(bool x = true, bool y = false) const { return object_->setMirrored(x, y), *this; }
  // For labels.
  Handle colored(Color color) const { return object_->setColor(color), *this; }
  Handle wrapped(float width) const { return object_->setBox({width, 0}), *this; }
  Handle boxed(Size box) const { return object_->setBox(box), *this; }
  Handle aligned(auto... alignments) const { return (object_->setAlignment(alignments), ...), *this; }

 private:
  Handle(T* object, Counted* counted) : object_(object), counted_(counted) {
    if (counted_) counted_->hold();
  }

  T* object_ = nullptr;
  Counted* counted_ = nullptr;
};

/// Looks at a node without keeping it: null once the node is freed. A removed node is freed at the end of the frame,
/// so ask `inScene()` when that frame matters. T may be incomplete except where the handle is given an object.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Weak(U* object) : object_(object), alive_(object ? object->Counted::aliveFlag() : nullptr) {}
  template <std::derived_from<T> U>
  Weak(const Handle<U>& handle) : Weak(handle.get()) {}
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Weak(const Weak<U>& other) : Weak(other.get()) {}

  T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

/// The one way to create a node.
template <class T, class... Arguments>
Handle<T> make(Arguments&&... arguments) {
  return std::make_unique<T>(std::forward<Arguments>(arguments)...).release();
}

/// Wraps a callback so that it does nothing once `target` has been freed.
template <class Function>
auto guarded(const Counted* target, Function function) {
  return [alive = Weak<const Counted>(target), function = std::move(function)](auto&&... arguments) mutable
         -> decltype(void(std::declval<Function&>()(std::forward<decltype(arguments)>(arguments)...))) {
    if (alive) function(std::forward<decltype(arguments)>(arguments)...);
  };
}

}  // namespace engine
