/*
 * Shows an endless waiting animation in the middle of the canvas. One sprite plays a nine-frame
 * sheet, is turned a quarter after each pass and starts again, while a separate timer takes the
 * whole layer away after sixty seconds.
 */
#include "Base/notificationTOAST.h"

#include <cmath>

#include "Base/PicturePacks.h"
#include "engine/Stage.h"

namespace {
constexpr Size Cell{120, 120};
constexpr int Columns = 3;
constexpr int FrameCount = 9;
constexpr float FrameSeconds = 0.04F;
constexpr float SpinnerScale = 4.7F / 6;
constexpr float LongestWaitSeconds = 60;
}  // namespace

notificationTOAST::notificationTOAST() : spinner_(add(sprite(picture::LoadingSheet, Rect(Cell))).at(Canvas.center())) {
  // It stays round by growing along the axis that the window stretches less.
  const Point stretch = engine::stage().stretch();
  const float most = std::max(stretch.x, stretch.y);
  spinner_->setScale(SpinnerScale * most / stretch.x, SpinnerScale * most / stretch.y);

  const auto frames = engine::cutFrames(Util::getTexture(picture::LoadingSheet), Cell, Columns, FrameCount);
  spinner_->run(action::forever(
      action::sequence({action::animate(frames, FrameSeconds), action::call([this] { turnQuarter(); })})));
  after("give up", LongestWaitSeconds, [this] { removeFromParent(); });
}

void notificationTOAST::turnQuarter() {
  // A quarter turn exchanges the sprite's axes, so its two scales are swapped to keep the stretch
  // correction on the same screen axis. The remainder brings 270 + 90 back to 0.
  spinner_.rotated(std::fmod(spinner_->rotation() + 90, 360.0F)).scaled(spinner_->scaleY(), spinner_->scaleX());
}
