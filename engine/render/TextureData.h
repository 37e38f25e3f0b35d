#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/Texture.h"
#include "engine/render/Painter.h"

namespace engine {

struct FreeSurface {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

/// A surface over the image's own pixels.
SurfacePtr surfaceOver(const Image& image);
Image imageOf(SDL_Surface& surface);
/// A PNG of eight-bit RGBA whose rows are not filtered, as the asset build writes them, which decodes several times
/// faster than a general decoder does.
struct PlainPng {
  int width = 0;
  int height = 0;
  std::string compressed;
  /// Where each band of rows that was compressed by itself begins: its first row and its offset in `compressed`.
  /// Empty for a picture that was compressed in one piece.
  std::vector<std::pair<int, std::size_t>> bands;
};
/// Where a picture has ink: whether all of it is opaque, and the rows and columns, from the top left, between which
/// its pixels that are not transparent lie.
struct Ink {
  bool opaque = true;
  int left = 0, right = 0, top = 0, bottom = 0;

  bool empty() const { return left >= right; }
  /// With the ink of the rows that follow.
  Ink& operator+=(const Ink& below);
  /// In pixels, with a pixel more on each side, which keeps the filtering at the edge of the ink.
  Rect around(int width, int height) const;
};
/// Turns rows of pixels in the order of Color into the blue-first order that renderers take, in place, and finds
/// their ink.
Ink turnToBlueFirst(Color* pixels, int width, int rows);

/// Rows of four-byte pixels without gaps, in memory of SDL's; none when they did not decode.
struct PlainPixels {
  std::unique_ptr<std::uint8_t, decltype(&SDL_free)> bytes{nullptr, SDL_free};
  int width = 0;
  int height = 0;
  /// Whether they are turned blue first already, and then where their ink is.
  bool blueFirst = false;
  Ink ink;
};
/// Nothing for any other PNG and for one with a chunk whose checksum fails.
std::optional<PlainPng> readPlainPng(std::string_view bytes);
/// From any thread.
PlainPixels inflate(const PlainPng& png);
/// Inflates one of its bands into its place among all the rows, which `pixels` holds without their filter bytes; false
/// when it does not decode. Bands may be inflated on several threads at once.
bool inflateBand(const PlainPng& png, std::size_t band, std::uint8_t* pixels);
SurfacePtr surfaceOf(PlainPixels pixels);
/// Null for any other PNG and for a damaged one.
SurfacePtr decodeUnfilteredPng(std::string_view bytes);
/// Hands the texture's pixels over, in the byte order of Color; null when they no longer decode.
SurfacePtr takePixels(Texture::Data& data);

/// Half as wide and high, each pixel the mean of four.
Image halved(const Image& image);
/// Makes everything outside the circle about the centre transparent, with a smooth edge.
void cutToCircle(Image& image, float radius);

struct Texture::Data {
  std::string name;
  Size size;  // in points
  int pixelsPerPoint = 1;
  /// The file's bytes are far smaller than its pixels, so those are let go once uploaded and decoded again at need.
  /// A texture that was made from an image has none, and keeps its pixels.
  std::string encoded;
  SurfacePtr pixels;
  /// By the number of halvings and the radius of the circular cut.
  std::map<std::pair<int, float>, Upload> uploads;
  /// The pixels that another thread decodes, until they are taken.
  std::future<PlainPixels> decoding;
  /// Of the pixels last taken from there, which come blue first.
  Ink decodedInk;
  bool drawnSinceSweep = false;
  int sweepsUndrawn = 0;
  Data* previousLive = nullptr;
  Data* nextLive = nullptr;
};

/// Lets go the uploads and pixels of the textures that can be decoded again and were not drawn in the last `sweeps`
/// calls. True when it let any go.
bool releaseUndrawn(int sweeps);

}  // namespace engine
