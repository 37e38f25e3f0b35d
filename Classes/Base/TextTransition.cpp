/*
 * Moves a label through a clipping box on a repeating timer, which runs from entry on and tests at
 * each step whether to scroll.
 */
#include "Base/TextTransition.h"

namespace {
constexpr float BoxHeight = 25;
constexpr float RoomToRest = 15;
constexpr float HoldSeconds = 0.5F;
constexpr float StepSeconds = 0.1F;
constexpr float Step = 5;
}  // namespace

TextTransition::TextTransition(std::string text, float width)
    : label_(add(label(std::move(text), 18)).anchored(anchor::BottomLeft)) {
  Layer::setSize({width, BoxHeight});
  setClipsChildren(true);
}

void TextTransition::onEnter() {
  every("scroll", StepSeconds, [this](float seconds) { loop(seconds); });
}

void TextTransition::loop(float seconds) {
  // In a box of 200, a text 184 wide rests at the left and one of 185 already scrolls.
  if (!isScrolling || label_->width() + RoomToRest < width()) return label_->setX(0);
  elapsed_ += seconds;
  if (elapsed_ <= HoldSeconds) return;
  const bool hasLeft = label_->x() + label_->width() <= 0;
  // Once its right edge has passed the left side, the text comes in again from the right.
  label_->setX((hasLeft ? width() : label_->x()) - Step);
}
