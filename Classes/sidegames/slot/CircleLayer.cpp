/*
 * Draws a reel by placing its symbols to match the x of the invisible `scrollNode_`. `startCircle`
 * animates that x and runs a timer that places the symbols anew until the action ends, while
 * `symbolAt` works from `lastSteps_` alone and so knows the result as soon as the turn starts.
 */
#include "sidegames/slot/CircleLayer.h"

#include <cmath>

using slot::SymbolCount;

namespace {

constexpr float StepHeight = 127;
constexpr Size ViewSize{110, slot::RowCount* StepHeight};
constexpr float StripLength = SymbolCount * StepHeight;
constexpr int FirstStopIndex = 3;
constexpr int MiddleRow = 1;
constexpr float TurnSeconds = 4;
constexpr std::string_view TurnTimer = "turn";

float offsetOf(int steps) { return static_cast<float>(steps) * StepHeight; }

}  // namespace

CircleLayer::CircleLayer(const slot::SymbolOrder& symbolOrder)
    : symbolOrder_(symbolOrder), scrollNode_(add(make<Node>())) {
  setSize(ViewSize);
  setClipsChildren(true);
  for (int index = 0; index < SymbolCount; ++index) {
    symbols_[index] = add(sprite(slot::SymbolPictures[symbolOrder_[index]])).unstretched();
  }
  updateAllSprite();
}

void CircleLayer::startCircle(int steps) {
  // Goes back by whole strips, which looks the same: from 23 steps to 30 with seven symbols, x
  // starts at 2 steps and covers 28.
  scrollNode_->setX(offsetOf(lastSteps_ % SymbolCount));
  lastSteps_ = steps;
  scrollNode_->run(action::moveTo(TurnSeconds, {offsetOf(steps), 0}).easedOut());
  every(TurnTimer, 0, [this] {
    updateAllSprite();
    if (!isAnimation()) cancelTimer(TurnTimer);
  });
}

int CircleLayer::symbolAt(int row) const {
  return symbolOrder_[(lastSteps_ + FirstStopIndex + row - MiddleRow) % SymbolCount];
}

void CircleLayer::updateAllSprite() {
  const float turned = std::fmod(scrollNode_->x(), StripLength);
  for (int index = 0; index < SymbolCount; ++index) {
    float aboveMiddle = offsetOf(index - FirstStopIndex) - turned;
    // A symbol more than three steps below the middle is out of view and can rejoin the strip at
    // the top.
    if (aboveMiddle < offsetOf(-FirstStopIndex)) aboveMiddle += StripLength;
    symbols_[index]->setPosition(ViewSize.center() + Point{0, aboveMiddle});
  }
}
