/*
 * Lays slices of one picture side by side: left cap, middle, tail, middle, right cap. The
 * constructor first works out where the text's part and the tail lie for the chosen side, then
 * fills what is left between them with middle slices. Its last step starts the delay after which
 * the node removes itself.
 */
#include "table/widgets/ChatDialog.h"

#include <algorithm>
#include <cmath>

namespace {

// Where the slices lie in the picture.
constexpr float LeftCapX = 0;
constexpr float MiddleX = 12;
constexpr float TailX = 52;
constexpr float RightCapX = 92;
constexpr float CapWidth = 12;
constexpr float MiddleWidth = 40;
constexpr float TailWidth = 16;
constexpr float SliceHeight = 51;

constexpr float ShownSeconds = 5;

}  // namespace

chatDialog::chatDialog(std::string text, Tail tail) {
  const auto line = add(label(std::move(text), 16), 1);
  // Never narrower than the tail, which has to fit between the caps.
  const float width = std::max(std::floor(line->width()), TailWidth);

  // The part between the caps, and the tail within it.
  float left = -std::floor(width / 2);
  float tailLeft = -TailWidth / 2;
  if (tail == Tail::Left) {
    left = tailLeft = CapWidth;
  } else if (tail == Tail::Right) {
    left = -CapWidth - width;
    tailLeft = -CapWidth - TailWidth;
  }

  addSlice(LeftCapX, left - CapWidth, CapWidth);
  addMiddle(left, tailLeft);
  addSlice(TailX, tailLeft, TailWidth).mirrored(tail == Tail::Right);
  addMiddle(tailLeft + TailWidth, left + width);
  addSlice(RightCapX, left + width, CapWidth);
  line->setPosition({left + std::floor(width / 2), 5});
  run(action::sequence({action::delay(ShownSeconds), action::removeSelf()}));
}

Handle<Sprite> chatDialog::addSlice(float sourceX, float left, float width) {
  return add(sprite(picture::ChatBubble, {sourceX, 0, width, SliceHeight})).anchored(anchor::Left).at({left, 0});
}

// The last slice is cut to fit: a gap of 84 takes 40, 40 and 4. Where the tail touches a cap, both
// ends are equal and nothing is added.
void chatDialog::addMiddle(float left, float right) {
  while (left < right) left += addSlice(MiddleX, left, std::min(MiddleWidth, right - left))->width();
}
