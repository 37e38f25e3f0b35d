#pragma once

#include <string_view>

namespace engine {

enum class Typeface { Regular, Bold };

/// A typeface at a size in points. Its measures are the same in every window.
struct Font {
  Typeface face = Typeface::Regular;
  float size = 20;

  /// The font that stands for a font file's name: "UTM Alter Gothic.ttf" is the bold face, any other the regular one.
  static Font named(std::string_view file, float size);

  float lineHeight() const;
  /// The distance from a line's top to its baseline.
  float ascent() const;
  /// The width of one line of UTF-8, blanks at both ends included.
  float widthOf(std::string_view text) const;
  bool operator==(const Font&) const = default;
};

}  // namespace engine
