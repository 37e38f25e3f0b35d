/*
 * Records shapes as functions that draw runs again in the order they were added, so later shapes
 * lie on top. Each change to the list is reported through changed().
 */
#include "engine/Drawing.h"

#include "engine/render/Painter.h"

namespace engine {

void Drawing::fillRect(Rect rect, Color color) {
  shapes_.emplace_back([=](Painter& painter) { painter.fillRect(rect, color); });
  changed();
}

// The outline is centred on the edge, with half its width falling outside.
void Drawing::outlineRect(Rect rect, Color color, float lineWidth) {
  // The sides do not overlap, or the corners of a translucent outline would be darker.
  const Rect outer{rect.x - lineWidth / 2, rect.y - lineWidth / 2, rect.width + lineWidth, rect.height + lineWidth};
  for (const float y : {outer.y, outer.top() - lineWidth}) fillRect({outer.x, y, outer.width, lineWidth}, color);
  for (const float x : {outer.x, outer.right() - lineWidth}) {
    fillRect({x, outer.y + lineWidth, lineWidth, outer.height - 2 * lineWidth}, color);
  }
}

void Drawing::polyline(std::vector<Point> points, Color color, float lineWidth) {
  shapes_.emplace_back([=, points = std::move(points)](Painter& painter) {
    for (std::size_t i = 1; i < points.size(); ++i) {
      const Point from = points[i - 1];
      const Point to = points[i];
      // Two equal points have no direction, and their distance of 0 would be the divisor below.
      if (from == to) continue;
      // From (0, 0) to (10, 0) with a width of 2 this is (0, 1): half the width, at right angles
      // to the line.
      const Point side = Point{from.y - to.y, to.x - from.x} * (lineWidth / 2 / (to - from).length());
      painter.fillFan({from - side, to - side, to + side, from + side}, color);
    }
  });
  changed();
}

void Drawing::clear() {
  shapes_.clear();
  changed();
}

void Drawing::draw(Painter& painter) {
  for (const auto& shape : shapes_) shape(painter);
}

}  // namespace engine
