/*
 * Makes small nodes, labels and actions for the side games, and shows their refusals as toasts.
 */
#include "sidegames/SideElements.h"

#include <algorithm>

namespace sidegames {

Handle<Node> horizontalRule(Point corner, float length) {
  return colorBox(color::Divider, {length, RuleWidth}).at(corner);
}

Handle<Node> verticalRule(Point corner, float length) {
  return colorBox(color::Divider, {RuleWidth, length}).at(corner);
}

Handle<Node> touchArea(Size size) { return make<Node>().sized(size).anchored(anchor::Center); }

Handle<Label> oneLine(const Handle<Label>& text, float width) {
  // The box is one line high, which cuts off the rest. A width that a caller's sum has brought to
  // zero or below becomes 1.
  return text.boxed({std::max(width, 1.0F), text->font().lineHeight()});
}

Action pulse(float seconds, float factor) {
  const auto grow = action::scaleBy(seconds, factor);
  // `seconds` is the length of the growth alone; the way back comes on top.
  return action::sequence({grow, grow.reversed()});
}

void refuse(std::string_view reason) { ToastCustom::show(std::string(reason)); }

}  // namespace sidegames
