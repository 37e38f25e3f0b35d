#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/Node.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
enum class Wrap { AtSpaces, Anywhere };

/// A text of one or more lines, white at first and anchored at its centre. Its size is right at once after any change,
/// and any bytes may be given to it.
class Label : public Node {
 public:
  Label(std::string text, Font font);
  ~Label() override;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  Font font() const { return font_; }
  void setFont(Font font);
  Color color() const { return color_; }
  void setColor(Color color);

  /// A width above 0 wraps the text and is the label's width; a height above 0 is its height and cuts what overflows.
  void setBox(Size box);
  /// A word wider than the box is broken in either mode.
  void setWrap(Wrap wrap);
  void setAlignment(Align align);
  void setAlignment(VerticalAlign align);
  /// The distance from one line to the next; 0 is the font's own.
  void setLineHeight(float height);
  int lineCount() const { return lineCount_; }

 protected:
  void draw(Painter& painter) override;

 private:
  struct Piece;
  template <class T>
  void changeLayout(T& field, T value);
  void layOut();

  std::string text_;
  Font font_;
  Color color_;
  Size box_;
  Wrap wrap_ = Wrap::AtSpaces;
  Align align_ = Align::Left;
  VerticalAlign verticalAlign_ = VerticalAlign::Top;
  float lineHeight_ = 0;
  int lineCount_ = 0;
  bool overflows_ = false;
  std::vector<Piece> pieces_;
};

}  // namespace engine
