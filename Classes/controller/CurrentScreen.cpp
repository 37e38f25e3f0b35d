/*
 * Remembers screens as weak handles, oldest first, so that the one below takes over when the
 * newest goes. Reading never changes the history; assigning and dropDeparted trim it.
 */
#include "controller/CurrentScreen.h"

#include <algorithm>

#include "Base/BaseLayer.h"

namespace Controller {
namespace {

bool isInScene(const engine::Weak<VelkaLayer::BaseLayer>& screen) { return screen && screen->inScene(); }

}  // namespace

// With A, B and C remembered, assigning B erases B and C and appends B, which leaves A and B.
CurrentScreen& CurrentScreen::operator=(Screen* screen) {
  if (screen == nullptr) return *this;
  // Going back to a screen forgets those that were opened from it.
  history_.erase(std::ranges::find(history_, screen, &engine::Weak<Screen>::get), history_.end());
  std::erase_if(history_, [](const auto& earlier) { return !earlier; });
  history_.emplace_back(screen);
  return *this;
}

CurrentScreen::Screen* CurrentScreen::get() const {
  // The newest counts while it lives, even outside the scene, because a screen may be assigned
  // before it is added.
  if (!history_.empty() && history_.back()) return history_.back();
  const auto shown = std::find_if(history_.rbegin(), history_.rend(), isInScene);
  return shown == history_.rend() ? nullptr : shown->get();
}

CurrentScreen::operator engine::Weak<Screen>() const { return get(); }

void CurrentScreen::dropDeparted() {
  while (!history_.empty() && !isInScene(history_.back())) history_.pop_back();
}

}  // namespace Controller
