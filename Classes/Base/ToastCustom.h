#pragma once

#include <deque>
#include <string>

#include "Base/Elements.h"

/// A short text near the bottom of the screen that fades in, stays a while and fades out. Toasts take turns.
class ToastCustom : public Node {
 public:
  static constexpr float UsualSeconds = 2;

  /// On the running scene.
  static void show(std::string text, float seconds = UsualSeconds);
  static void show(Node* scene, std::string text, float seconds = UsualSeconds);
  static bool isShowing() { return showing_ && showing_->parent(); }

  ToastCustom(std::string text, float seconds);

 protected:
  void onExit() override;

 private:
  struct Waiting {
    std::string text;
    float seconds;
  };

  void endShow();

  static inline Weak<ToastCustom> showing_;

  // The toast that shows holds the queue, so removing it early leaves nothing behind.
  std::deque<Waiting> waiting_;
};
