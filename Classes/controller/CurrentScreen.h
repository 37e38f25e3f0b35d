#pragma once

#include <vector>

#include "engine/Handle.h"

namespace VelkaLayer {
class BaseLayer;
}

namespace Controller {

/// The screen or dialog that has the player's attention. It is assigned and used like a pointer that may be null, and
/// remembers what it pointed to before: when the current one goes away, the one under it takes over.
class CurrentScreen {
 public:
  using Screen = VelkaLayer::BaseLayer;

  CurrentScreen() = default;
  CurrentScreen(const CurrentScreen&) = delete;
  CurrentScreen& operator=(const CurrentScreen&) = delete;

  /// The screen need not be in the scene yet, but must be by the next tick. Null changes nothing.
  CurrentScreen& operator=(Screen* screen);

  Screen* get() const;
  Screen* operator->() const { return get(); }
  operator Screen*() const { return get(); }  // NOLINT(google-explicit-constructor)
  operator engine::Weak<Screen>() const;      // NOLINT(google-explicit-constructor)

  /// The current screen if it is a T, else null.
  template <class T>
  T* as() const {
    return dynamic_cast<T*>(get());
  }

  /// Goes back to the latest screen that is still in the scene.
  void dropDeparted();

 private:
  std::vector<engine::Weak<Screen>> history_;
};

}  // namespace Controller
