/*
 * Plays a turn as a stack of child sprites, whose actions are all started together and mostly
 * timed as shares of `seconds`. `start` clears the previous run through `stop`, and a delayed
 * action on the node itself calls `stop` again at the end.
 */
#include "table/widgets/TurnTimer.h"

#include "Base/PicturePacks.h"

using namespace engine::action;

TurnTimer::TurnTimer() { setVisible(false); }

void TurnTimer::start(float seconds) {
  stop();
  if (seconds <= 0) return;
  setVisible(true);

  const float third = seconds / 3;
  const auto green = addRing(picture::TimerRingGreen, seconds);
  // In a turn of 30 seconds, yellow fades in until 10, holds until 20 and is gone at 30. Red
  // starts at 15 and is full at 27.
  addRing(picture::TimerRingYellow, seconds).faded(0)->run(sequence({fadeIn(third), delay(third), fadeOut(third)}));
  addRing(picture::TimerRingRed, seconds).faded(0)->run(sequence({delay(seconds / 2), fadeIn(seconds * 2 / 5)}));
  addGlow(seconds);
  add(sprite(picture::TurnFlash)).at({0, 45 * green->scaleY()}).scaled(3)->run(scaleTo(1.5F, 0));
  run(sequence({delay(seconds * 1.5F), call([this] { stop(); })}));
}

void TurnTimer::stop() {
  setVisible(false);
  // Also cancels the delayed `stop` of an earlier run, which would cut the next one short.
  stopActions();
  removeChildren();
}

Handle<engine::ProgressRing> TurnTimer::addRing(Picture picture, float seconds) {
  auto ring = add(make<engine::ProgressRing>(Util::getTexture(picture))).unstretched();
  ring->run(progressTo(seconds, 100));
  return ring;
}

void TurnTimer::addGlow(float seconds) {
  const auto glow = add(sprite(picture::TimerSpark)).unstretched().faded(0);
  glow->run(rotateBy(seconds, 360));
  // Its axes swap at each quarter turn, so the correction for the window's stretch swaps with them.
  const float across = glow->scaleX();
  const float up = glow->scaleY();
  // Two rounds of two quarters last exactly as long as the full turn above.
  glow->run(repeat(sequence({scaleTo(seconds / 4, up, across), scaleTo(seconds / 4, across, up)}), 2));
  glow->run(forever(sequence({fadeTo(2, Opaque), delay(1), fadeTo(2, 150)})));
}
