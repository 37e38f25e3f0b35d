#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Geometry.h"

namespace support {

/// How far apart two colours are in lightness, from 1 (none) to 21 (black on white). Small text wants 4.5, large
/// bold text 3.
inline double contrast(engine::Color first, engine::Color second) {
  const auto luminance = [](engine::Color color) {
    const auto linear = [](std::uint8_t channel) {
      const double c = channel / 255.0;
      return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
  };
  const double one = luminance(first);
  const double other = luminance(second);
  return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

}  // namespace support
