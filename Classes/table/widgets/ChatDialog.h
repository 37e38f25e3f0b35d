#pragma once

#include "Base/Elements.h"

/// The speech bubble of one chat line, as wide as its text. It removes itself after five seconds.
class chatDialog : public Node {  // NOLINT(readability-identifier-naming)
 public:
  /// The bubble reaches away from its position: from its left end, from its right end, or to both sides.
  enum class Tail { Left, Right, Middle };

  chatDialog(std::string text, Tail tail);

 private:
  Handle<Sprite> addSlice(float sourceX, float left, float width);
  void addMiddle(float left, float right);
};
