#include "table/widgets/MoneyFinishLayer.h"

#include "Base/PictureUtil.h"

namespace {
constexpr Size DigitCell{15, 24};
}  // namespace

MoneyFinishLayer::MoneyFinishLayer(bool win, std::int64_t amount) : amount_(amount) {
  const bool gain = amount > 0 || (amount == 0 && win);
  add(sprite(gain ? picture::WinPlus : picture::LoseMinus)).anchored(anchor::BottomLeft);
  const auto glyphOf = gain ? Util::getNumberByPosWin : Util::getNumberByPosDefeat;
  float x = gain ? 20 : 10;
  for (const char digit : std::to_string(amount)) {
    if (digit == '-') continue;
    add(glyphOf(digit - '0')).anchored(anchor::BottomLeft).at({x, 0});
    x += DigitCell.width;
  }
  Node::setSize({x, DigitCell.height});
  // The own figure lies over the hand, where silver digits would vanish on the white cards.
  add(nineSlice(picture::ToastBox, {x + 8, DigitCell.height + 4}), -1).at(size().center());
}
