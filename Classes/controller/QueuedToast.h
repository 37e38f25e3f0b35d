#pragma once

#include <deque>
#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace Controller {

/// The controller's small toast. It shows its first text, then each one queued meanwhile, and then removes itself; the
/// queue is its own, so a toast that is taken away early leaves nothing waiting.
class QueuedToast final : public engine::NineSlice {
 public:
  QueuedToast(const std::string& text, float seconds);

  void queue(std::string text) { waiting_.push_back(std::move(text)); }

 private:
  void show(const std::string& text, float seconds);
  void enToast();

  engine::Handle<engine::Label> label_;
  std::deque<std::string> waiting_;
};

}  // namespace Controller
