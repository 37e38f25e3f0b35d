#pragma once

#include "Base/Elements.h"

/// The ring that fills around the seat on turn, from green over yellow to red. It is hidden while it does not run.
class TurnTimer : public Node {
 public:
  TurnTimer();

  /// Fills the ring in `seconds`, and leaves it showing for half as long again. A length of 0 or less ends at once.
  void start(float seconds);
  void stop();

 private:
  Handle<engine::ProgressRing> addRing(Picture picture, float seconds);
  void addGlow(float seconds);
};
