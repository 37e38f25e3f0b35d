#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A place or a displacement in points; y grows upwards.
struct Point {
  float x = 0;
  float y = 0;

  constexpr Point() = default;
  constexpr Point(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator-() const { return {-x, -y}; }
  constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr bool operator==(const Point&) const = default;
  float length() const;
};

/// An extent in points.
struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(Number auto width, Number auto height)
      : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

  constexpr Point center() const { return {width / 2, height / 2}; }
  constexpr bool operator==(const Size&) const = default;
};

/// A rectangle. On the canvas (x, y) is its lower-left corner; inside a picture, its top-left one.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
      : x(static_cast<float>(x)),
        y(static_cast<float>(y)),
        width(static_cast<float>(width)),
        height(static_cast<float>(height)) {}
  constexpr explicit Rect(Size size) : width(size.width), height(size.height) {}

  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Point origin() const { return {x, y}; }
  constexpr Size size() const { return {width, height}; }
  constexpr Point center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool empty() const { return !(width > 0 && height > 0); }
  /// The edges count as inside.
  constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
  constexpr bool operator==(const Rect&) const = default;
  Rect intersection(const Rect& other) const;
};

/// The opacity, or alpha, of what hides all that lies behind it. Nothing shows at 0.
constexpr int Opaque = 255;

/// A colour with straight (not premultiplied) alpha.
struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = Opaque;

  constexpr Color withAlpha(int alpha) const { return {r, g, b, static_cast<std::uint8_t>(alpha)}; }
  constexpr bool operator==(const Color&) const = default;
  /// Channel by channel, as a tint applies.
  Color operator*(Color other) const;
};

/// An affine map from one node's space to another's.
struct Transform {
  Point xAxis{1, 0};
  Point yAxis{0, 1};
  Point origin;

  constexpr Point operator()(Point p) const { return origin + xAxis * p.x + yAxis * p.y; }
  /// The smallest upright rectangle around the mapped one.
  Rect operator()(const Rect& rect) const;
  /// Applies `inner` first.
  Transform operator*(const Transform& inner) const;
  Transform inverse() const;
  constexpr bool upright() const { return xAxis.y == 0 && yAxis.x == 0; }
};

/// What every screen is laid out on, whatever the window's size.
inline constexpr Size Canvas{800, 480};

/// The nine usual anchors.
namespace anchor {
inline constexpr Point TopLeft{0, 1}, Top{0.5, 1}, TopRight{1, 1};
inline constexpr Point Left{0, 0.5}, Center{0.5, 0.5}, Right{1, 0.5};
inline constexpr Point BottomLeft{0, 0}, Bottom{0.5, 0}, BottomRight{1, 0};
}  // namespace anchor

}  // namespace engine
