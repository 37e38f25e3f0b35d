#pragma once

#include "Base/Elements.h"

/// A copy of the continue button's look, which stays bright over the dimmed table. Touches reach the button under it.
class ContinueLayer : public Node {
 public:
  ContinueLayer() {
    const auto icon = add(sprite(picture::ActionContinue)).unstretched();
    add(label("Tiếp tục", 18)).anchored(anchor::Left).at({icon->width() / 2 + 5, 0});
  }
};
