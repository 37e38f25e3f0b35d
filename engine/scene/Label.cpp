#include "engine/Label.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/render/Text.h"

namespace engine {
namespace {

using Line = std::u32string_view;

/// A longer line is drawn in pieces, so that no text needs a texture beyond the limit.
constexpr std::size_t LongestPiece = 96;

/// Where the piece of a line that begins at `start` ends: after a blank where it can. The rasteriser's letters take a
/// few pixels more or less than they measure over a long line, and a join is least seen between words.
std::size_t pieceEnd(Line line, std::size_t start) {
  const std::size_t end = start + LongestPiece;
  if (end >= line.size()) return line.size();
  const std::size_t blank = line.rfind(U' ', end - 1);
  return blank != Line::npos && blank > start ? blank + 1 : end;
}

/// Takes from the front of `rest` the longest line that fits; at least one character, so that it always gets on.
Line takeLine(Line& rest, const Font& font, float width, Wrap wrap) {
  constexpr float Slack = 0.01F;  // A box made as wide as its text must hold it.
  std::size_t end = 0;
  for (float used = 0; end < rest.size(); ++end) {
    const float advance = advanceOf(font, rest[end]);
    used += advance;
    if (end > 0 && advance > 0 && used > width + Slack) break;
  }
  if (end < rest.size() && wrap == Wrap::AtSpaces) {
    const std::size_t blank = rest.rfind(U' ', end);
    if (blank != Line::npos && blank > 0) end = blank;
  }
  const Line line = rest.substr(0, end);
  rest.remove_prefix(std::min(rest.find_first_not_of(U' ', end), rest.size()));
  return line;
}

std::vector<Line> breakIntoLines(Line text, const Font& font, float width, Wrap wrap) {
  std::vector<Line> lines;
  for (std::size_t start = 0; start <= text.size();) {
    Line paragraph = text.substr(start, text.find(U'\n', start) - start);
    start += paragraph.size() + 1;
    do {
      lines.push_back(width > 0 ? takeLine(paragraph, font, width, wrap) : std::exchange(paragraph, {}));
    } while (!paragraph.empty());
  }
  return lines;
}

/// The share of the spare room that goes before the text.
constexpr float lead(auto alignment) { return static_cast<float>(alignment) / 2; }

}  // namespace

struct Label::Piece {
  TextRun run;
  Point topLeft;
  bool startsLine;
};

Label::Label(std::string text, Font font) : text_(std::move(text)), font_(font) {
  setAnchor(anchor::Center);
  layOut();
}

Label::~Label() = default;

template <class T>
void Label::changeLayout(T& field, T value) {
  if (field == value) return;
  field = std::move(value);
  layOut();
}

void Label::setText(std::string text) { changeLayout(text_, std::move(text)); }
void Label::setFont(Font font) { changeLayout(font_, font); }
void Label::setBox(Size box) { changeLayout(box_, box); }
void Label::setWrap(Wrap wrap) { changeLayout(wrap_, wrap); }
void Label::setAlignment(Align align) { changeLayout(align_, align); }
void Label::setAlignment(VerticalAlign align) { changeLayout(verticalAlign_, align); }
void Label::setLineHeight(float height) { changeLayout(lineHeight_, height); }

void Label::setColor(Color color) {
  if (std::exchange(color_, color) != color) changed();
}

void Label::layOut() {
  const std::u32string characters = printableCharacters(text_);
  const auto lines = breakIntoLines(characters, font_, box_.width, wrap_);
  const float pitch = lineHeight_ > 0 ? lineHeight_ : font_.lineHeight();
  const float textHeight = pitch * static_cast<float>(lines.size());
  float widest = 0;
  for (const Line line : lines) widest = std::max(widest, widthOf(font_, line));

  Node::setSize({box_.width > 0 ? box_.width : widest, box_.height > 0 ? box_.height : textHeight});
  lineCount_ = static_cast<int>(lines.size());
  overflows_ = textHeight > height() && lines.size() > 1;

  pieces_.clear();
  const float spare = overflows_ ? 0 : height() - textHeight;
  float top = height() - spare * lead(verticalAlign_) - (pitch - font_.lineHeight()) / 2;
  for (const Line line : lines) {
    float left = (width() - widthOf(font_, line)) * lead(align_);
    for (std::size_t start = 0, end = 0; start < line.size(); start = end) {
      end = pieceEnd(line, start);
      pieces_.push_back({TextRun(font_, line.substr(start, end - start)), {left, top}, start == 0});
      left += pieces_.back().run.width();
    }
    top -= pitch;
  }
  changed();
}

void Label::draw(Painter& painter) {
  const Painter::Clip clip(painter, overflows_ ? std::optional(Rect(size())) : std::nullopt);
  // Each piece goes on where the one before it ended as drawn, so that a blank between them keeps its width.
  float drift = 0;
  for (Piece& piece : pieces_) {
    if (piece.startsLine) drift = 0;
    drift += piece.run.draw(painter, piece.topLeft + Point{drift, 0}, color_) - piece.run.width();
  }
}

}  // namespace engine
