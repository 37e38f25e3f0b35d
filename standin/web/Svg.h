#pragma once

#include <iterator>
#include <string>
#include <string_view>

namespace standin {

/// Goes round a list of variants.
const auto& nth(const auto& variants, int number) { return variants[number % std::ssize(variants)]; }

/// A small vector picture, put together from pieces of SVG.
class Svg {
 public:
  /// The shapes are drawn in a box of width x height units, and a unit becomes `scale` pixels.
  Svg(int width, int height, int scale) : width_(width), height_(height), scale_(scale) {}

  Svg& add(std::string_view shapes);
  /// Replaces every "$name" in the shapes added so far.
  Svg& set(std::string_view name, std::string_view value);

  /// The bytes of a PNG file. Throws std::runtime_error when the shapes are not SVG.
  std::string toPng() const;

 private:
  int width_;
  int height_;
  int scale_;
  std::string shapes_;
};

}  // namespace standin
