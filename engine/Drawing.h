#pragma once

#include <vector>

#include "engine/Node.h"

namespace engine {

/// Plain shapes in the node's own space, drawn in the order they were added.
class Drawing : public Node {
 public:
  static constexpr float DefaultLineWidth = 2;

  void fillRect(Rect rect, Color color);
  void outlineRect(Rect rect, Color color, float lineWidth = DefaultLineWidth);
  void polyline(std::vector<Point> points, Color color, float lineWidth = DefaultLineWidth);
  void clear();

 protected:
  void draw(Painter& painter) override;

 private:
  std::vector<std::function<void(Painter&)>> shapes_;
};

}  // namespace engine
