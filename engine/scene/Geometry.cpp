/*
 * Does the plane arithmetic for points, rectangles and transforms, and multiplies colours.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

float Point::length() const { return std::hypot(x, y); }

Rect Rect::intersection(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float bottom = std::max(y, other.y);
  // Rectangles that do not meet give a size of 0, not a negative one.
  return {left, bottom, std::max(0.0F, std::min(right(), other.right()) - left),
          std::max(0.0F, std::min(top(), other.top()) - bottom)};
}

Color Color::operator*(Color other) const {
  // Adding 127 rounds to the nearest: 128 times 127 gives 64, where plain division would give 63.
  const auto times = [](int one, int two) { return static_cast<std::uint8_t>((one * two + 127) / 255); };
  return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
}

Rect Transform::operator()(const Rect& rect) const {
  const Point corner = (*this)(rect.origin());
  const Point across = xAxis * rect.width;
  const Point up = yAxis * rect.height;
  // Gives the smallest upright box around the turned rectangle; an axis that points left or down
  // moves the corner by its negative part.
  return {corner.x + std::min(0.0F, across.x) + std::min(0.0F, up.x),
          corner.y + std::min(0.0F, across.y) + std::min(0.0F, up.y), std::abs(across.x) + std::abs(up.x),
          std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::operator*(const Transform& inner) const {
  const auto turned = [this](Point p) { return xAxis * p.x + yAxis * p.y; };
  return {turned(inner.xAxis), turned(inner.yAxis), (*this)(inner.origin)};
}

Transform Transform::inverse() const {
  const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  if (determinant == 0) {
    // A node scaled to nothing covers no point.
    constexpr float Nowhere = std::numeric_limits<float>::max();
    return {{}, {}, {Nowhere, Nowhere}};
  }
  Transform back{{yAxis.y / determinant, -xAxis.y / determinant}, {-yAxis.x / determinant, xAxis.x / determinant}, {}};
  // The axes are already inverted here while the shift is still unset, so this yields where the
  // old origin lands, negated.
  back.origin = -back(origin);
  return back;
}

}  // namespace engine
