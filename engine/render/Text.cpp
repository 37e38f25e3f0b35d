#include "engine/render/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/render/TextureData.h"

namespace engine {
namespace {

struct Design {
  const char* file;
  /// The screens are laid out for narrower letters than this face has.
  float widthFactor;
};
constexpr std::array<Design, 2> Designs{{
    {PELVANO_FONT_FOLDER "/RobotoCondensed-Regular.ttf", 0.92F},
    {PELVANO_FONT_FOLDER "/RobotoCondensed-Bold.ttf", 0.84F},
}};

/// Measures are taken once at this size in pixels, where rounding does not matter, and scaled.
constexpr float MeasuringSize = 1024;
constexpr float LargestRasterSize = 256;
constexpr char32_t Replacement = 0xFFFD;

using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// One typeface: its measures, and a font for each size in pixels that is in use.
class Face {
 public:
  /// Without its own file, the face is drawn from the other's, so that texts still show.
  Face(const Design& design, const Design& standIn) : design_(design), bytes_(files::read(design.file).value_or("")) {
    if (!TTF_WasInit()) TTF_Init();
    measuring_ = open(MeasuringSize, MeasuringSize);
    if (!measuring_) {
      log("Cannot read the font ", design.file, ", so ", standIn.file, " stands in for it");
      bytes_ = files::read(standIn.file).value_or("");
      measuring_ = open(MeasuringSize, MeasuringSize);
    }
    if (!measuring_) throw std::runtime_error(std::string("Cannot read the font ") + standIn.file);
  }

  float ascent() const { return static_cast<float>(TTF_FontAscent(measuring_.get())) / MeasuringSize; }
  float lineHeight() const { return static_cast<float>(TTF_FontHeight(measuring_.get())) / MeasuringSize; }

  float advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
      int advance = 0;
      TTF_GlyphMetrics32(measuring_.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
      entry->second = static_cast<float>(advance) / MeasuringSize * design_.widthFactor;
    }
    return entry->second;
  }

  TTF_Font* atPixels(Point size) {
    constexpr std::size_t MostSizes = 48;
    const std::pair key{size.x, size.y};
    if (!sized_.contains(key)) {
      if (sized_.size() >= MostSizes) sized_.clear();
      sized_.emplace(key, open(size.x * design_.widthFactor, size.y));
    }
    return sized_.at(key).get();
  }

 private:
  FontPtr open(float pixelsAcross, float pixelsUp) const {
    // Sizes are whole points, so the two resolutions carry the fraction and the stretch.
    constexpr int Points = 2;
    const auto resolution = [](float pixels) {
      return static_cast<unsigned>(std::max(1L, std::lround(pixels * 72 / Points)));
    };
    SDL_RWops* source = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    FontPtr font(
        source ? TTF_OpenFontDPIRW(source, 1, Points, resolution(pixelsAcross), resolution(pixelsUp)) : nullptr,
        TTF_CloseFont);
    if (font) {
      // Without kerning and rounded advances, a drawn line is as wide as the sum of its measured characters.
      TTF_SetFontKerning(font.get(), 0);
      TTF_SetFontHinting(font.get(), pixelsUp == MeasuringSize ? TTF_HINTING_NONE : TTF_HINTING_LIGHT_SUBPIXEL);
    }
    return font;
  }

  Design design_;
  std::string bytes_;
  FontPtr measuring_{nullptr, TTF_CloseFont};
  std::unordered_map<char32_t, float> advances_;
  std::map<std::pair<float, float>, FontPtr> sized_;
};

Face& faceOf(Typeface typeface) {
  static std::array<Face, 2> faces{Face(Designs[0], Designs[1]), Face(Designs[1], Designs[0])};
  return faces[static_cast<std::size_t>(typeface)];
}

/// Takes one character, or one bad byte, from the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return Replacement;

  const std::size_t more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  char32_t character = lead & (0x3F >> more);
  for (std::size_t i = 0; i < more; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  constexpr std::array<char32_t, 4> Smallest{0, 0x80, 0x800, 0x10000};
  const bool valid = character >= Smallest[more] && character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
  return valid ? character : Replacement;
}

std::string toUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    const int more = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(more == 0 ? character : (0xFF80 >> more) | character >> (6 * more));
    for (int i = more - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
  }
  return text;
}

}  // namespace

void loadFonts() { faceOf(Typeface::Regular); }

std::u32string printableCharacters(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const char32_t character = takeCharacter(text);
    if (character == U'\t') {
      characters += U' ';
    } else if (character == U'\n' || (character >= U' ' && character != 0x7F)) {
      characters += character;
    }
  }
  return characters;
}

float advanceOf(const Font& font, char32_t character) { return faceOf(font.face).advance(character) * font.size; }

float widthOf(const Font& font, std::u32string_view characters) {
  float width = 0;
  for (const char32_t character : characters) width += advanceOf(font, character);
  return width;
}

Font Font::named(std::string_view file, float size) {
  return {file == "UTM Alter Gothic.ttf" ? Typeface::Bold : Typeface::Regular, size};
}

float Font::lineHeight() const { return std::round(faceOf(face).lineHeight() * size); }
float Font::ascent() const { return faceOf(face).ascent() * size; }
float Font::widthOf(std::string_view text) const { return engine::widthOf(*this, printableCharacters(text)); }

TextRun::TextRun(Font font, std::u32string_view characters)
    : font_(font), characters_(characters), width_(widthOf(font, characters)) {}

float TextRun::draw(Painter& painter, Point topLeft, Color color) {
  // Stacked accents reach above the line.
  const float line = font_.lineHeight();
  if (!painter.reaches({topLeft.x, topLeft.y - line, width_, line * 1.25F})) return width_;

  // Sixty-fourths hide the rounding noise in the scale of a text that moves or rotates.
  const auto coarse = [this](float scale) {
    return std::clamp(std::round(scale * 64) / 64, 1.0F / 64, std::max(1.0F, LargestRasterSize / font_.size));
  };
  const Point exact = painter.pixelScale();
  const Point scale{coarse(exact.x), coarse(exact.y)};
  const bool settled = std::exchange(lastScale_, scale) == scale;
  if (!painter.holds(raster_) || (settled && scale != rasterScale_)) rasterise(painter, scale);
  // A text that is growing or shrinking is stretched meanwhile, and made sharp again in the frame after it stops.
  if (scale != rasterScale_) stage().invalidate();

  const Point density = scale == rasterScale_ && (scale - exact).length() < 1.0F / 64 ? exact : rasterScale_;
  const Size pixels = raster_.size();
  if (pixels.width <= 0) return width_;
  const Point pen{topLeft.x, topLeft.y - font_.ascent()};
  painter.drawUpload(
      raster_, Rect(pixels),
      {pen.x, pen.y - (pixels.height - baseline_) / density.y, pixels.width / density.x, pixels.height / density.y},
      color);
  return pixels.width / density.x;
}

void TextRun::rasterise(Painter& painter, Point scale) {
  rasterScale_ = scale;
  raster_ = {};
  TTF_Font* font = faceOf(font_.face).atPixels(scale * font_.size);
  if (!font) return;
  const SurfacePtr surface(TTF_RenderUTF8_Blended(font, toUtf8(characters_).c_str(), {255, 255, 255, 255}));
  if (!surface) return;
  raster_ = painter.upload(*surface);

  // The surface grows upwards for a letter that is taller than the font's ascent.
  int baseline = TTF_FontAscent(font);
  for (const char32_t character : characters_) {
    int top = 0;
    TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, &top, nullptr);
    baseline = std::max(baseline, top);
  }
  baseline_ = static_cast<float>(baseline);
}

}  // namespace engine
