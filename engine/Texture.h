#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// Pixels in rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;

  Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool savePng(const std::filesystem::path& file) const;
};

/// A decoded picture, measured in points. A picture drawn for a stretched screen has several pixels to a point, and
/// shows at the size of its twin that has one. It needs no window until it is drawn. Main thread only.
class Texture {
 public:
  /// Decodes PNG or JPEG bytes by their content. Null when they are no picture, or when `pixelsPerPoint` does not
  /// divide both of its sides.
  static TexturePtr decode(std::string_view bytes, std::string name, int pixelsPerPoint = 1);
  /// The same, but the pixels of a PNG of the asset build's own kind are decoded on another thread, so that the
  /// pictures of a screen decode side by side while it is built. Such a texture comes at once, at the size that its
  /// header declares; one whose checksums hold but whose pixels do not decode then shows nothing, with a log line.
  static TexturePtr decodeInBackground(std::string_view bytes, std::string name, int pixelsPerPoint = 1);
  static TexturePtr fromImage(const Image& image, std::string name);

  /// The texture kept under `key`, or else what `load` gives, which is then kept unless it is null.
  static TexturePtr cached(std::string_view key, const std::function<TexturePtr()>& load);
  /// Forgets the kept textures that nothing shows.
  static void dropUnused();
  /// How many textures exist, for finding leaks.
  static std::size_t liveCount();

  struct Data;
  explicit Texture(std::unique_ptr<Data> data);
  ~Texture();

  const std::string& name() const;
  /// In points.
  Size size() const;
  int pixelsPerPoint() const;
  /// All of its pixels.
  Image image() const;
  Data& data() const { return *data_; }

 private:
  std::unique_ptr<Data> data_;
};

/// A rectangle of a texture in points, counted from its top left.
struct Frame {
  TexturePtr texture;
  Rect rect;
};
using Frames = std::vector<Frame>;

/// The first `count` cells of a sheet, row by row from the top left; `cell` is in points.
Frames cutFrames(const TexturePtr& sheet, Size cell, int columns, int count);

}  // namespace engine
