#pragma once

#include <string>
#include <string_view>

#include "engine/Font.h"
#include "engine/render/Painter.h"

namespace engine {

/// Throws std::runtime_error when a font's file cannot be read.
void loadFonts();

/// Decodes UTF-8. A bad byte becomes U+FFFD and a tab a blank; control characters other than "\n" are dropped.
std::u32string printableCharacters(std::string_view text);

float advanceOf(const Font& font, char32_t character);
float widthOf(const Font& font, std::u32string_view characters);

/// Characters on one line. They are rasterised when they first show, at the size in pixels at which they show.
class TextRun {
 public:
  TextRun(Font font, std::u32string_view characters);

  float width() const { return width_; }
  /// Gives the width at which the characters were drawn, which can differ from the measured one by a pixel or two.
  float draw(Painter& painter, Point topLeft, Color color);

 private:
  void rasterise(Painter& painter, Point scale);

  Font font_;
  std::u32string characters_;
  float width_;
  Upload raster_;
  Point rasterScale_;
  Point lastScale_;
  float baseline_ = 0;  // in pixels from the top of the raster
};

}  // namespace engine
