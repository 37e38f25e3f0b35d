#include "Base/FormElements.h"

#include <algorithm>

Handle<Node> plate(Picture picture, std::string caption, Color color, Size size) {
  return captioned(picture, size, label(std::move(caption), 20, color).unstretched());
}

FieldSpec numberField(std::string hint, int digits, Picture background) {
  return {.size = {240, 42},
          .background = background,
          .fontSize = 20,
          .hint = std::move(hint),
          .maxLength = digits,
          .centred = true,
          .digits = true,
          .returnType = ReturnType::Done};
}

bool isAllDigits(std::string_view text) { return text.find_first_not_of("0123456789") == std::string_view::npos; }

void setFittedText(const Handle<Label>& target, std::string text, float room) {
  target->setText(std::move(text));
  target.scaled(room / std::max(room, target->width())).unstretched();
}

float addSideBySide(Node& parent, float y, const Handle<Label>& first, const Handle<Label>& second) {
  const float firstWidth = first.unstretched()->scaledSize().width;
  const float width = firstWidth + second.unstretched()->scaledSize().width;
  const float left = (Canvas.width - width) / 2;
  parent.add(first).anchored(anchor::Left).at({left, y});
  parent.add(second).anchored(anchor::Left).at({left + firstWidth, y});
  return width;
}
