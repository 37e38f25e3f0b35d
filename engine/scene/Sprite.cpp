/*
 * Draws textures in three ways: whole or in part as a sprite, as nine slices whose corners keep
 * their size, and as a ring that fills clockwise. Each takes its first size from its texture and
 * is anchored at its center. The setters store what draw needs and report the change, and draw
 * does nothing without a texture.
 */
#include "engine/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/Painter.h"

namespace engine {
namespace {

Rect wholeOf(const TexturePtr& texture) { return texture ? Rect(texture->size()) : Rect{}; }

/// Where three slices begin and end along one axis. Caps that do not fit shrink in proportion.
std::array<float, 4> cuts(float length, float firstCap, float lastCap) {
  // With a length of 30 and caps of 20 and 40 the fit is 0.5, so the cuts are 0, 10, 10, 30 and
  // the middle vanishes.
  const float fit = firstCap + lastCap > length ? length / (firstCap + lastCap) : 1;
  return {0, firstCap * fit, length - lastCap * fit, length};
}

}  // namespace

Sprite::Sprite(const TexturePtr& texture) : Sprite(texture, wholeOf(texture)) {}

Sprite::Sprite(TexturePtr texture, Rect rect) {
  setAnchor(anchor::Center);
  setFrame({std::move(texture), rect});
}

void Sprite::setTexture(TexturePtr texture) {
  const Rect whole = wholeOf(texture);
  setFrame({std::move(texture), whole});
}

void Sprite::setFrame(Frame frame) {
  if (frame.texture == frame_.texture && frame.rect == frame_.rect) return;
  frame_ = std::move(frame);
  // A new frame replaces any size set before; an equal frame returns early and leaves it alone.
  Node::setSize(frame_.rect.size());
  // Needed besides setSize, which reports nothing when the new frame has the same size.
  changed();
}

void Sprite::setMirrored(bool x, bool y) {
  mirroredX_ = x;
  mirroredY_ = y;
  changed();
}

void Sprite::cutToCircle(float radius) {
  circleRadius_ = radius;
  changed();
}

void Sprite::draw(Painter& painter) {
  if (!frame_.texture) return;
  painter.drawTexture(*frame_.texture, frame_.rect, Rect(size()), {mirroredX_, mirroredY_, circleRadius_});
}

NineSlice::NineSlice(TexturePtr texture, Rect center, Rect source) {
  setAnchor(anchor::Center);
  setTexture(std::move(texture), center, source);
  Node::setSize(source_.size());
}

// The center is measured from the corner of the source, not of the texture. The node's size stays
// as it is, so a stretched panel can change its texture.
void NineSlice::setTexture(TexturePtr texture, Rect center, Rect source) {
  texture_ = std::move(texture);
  source_ = source.empty() ? wholeOf(texture_) : source;
  // Keeps the caps from becoming negative when the center reaches over the edge of the source.
  center_ = center.intersection(Rect(source_.size()));
  // Without a usable center, each side is cut into equal thirds.
  if (center_.empty()) center_ = {source_.width / 3, source_.height / 3, source_.width / 3, source_.height / 3};
  changed();
}

void NineSlice::draw(Painter& painter) {
  if (!texture_ || Rect(size()).empty()) return;
  const std::array fromX{0.0F, center_.x, center_.right(), source_.width};
  const std::array fromY{0.0F, center_.y, center_.y + center_.height, source_.height};
  const auto toX = cuts(width(), fromX[1], fromX[3] - fromX[2]);
  const auto toY = cuts(height(), fromY[1], fromY[3] - fromY[2]);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect from{source_.x + fromX[column], source_.y + fromY[row], fromX[column + 1] - fromX[column],
                      fromY[row + 1] - fromY[row]};
      // Rows count from the top but y points up: in a height of 100, a top cap of 20 goes to y 80
      // up to 100.
      const Rect to{toX[column], height() - toY[row + 1], toX[column + 1] - toX[column], toY[row + 1] - toY[row]};
      painter.drawTexture(*texture_, from, to);
    }
  }
}

ProgressRing::ProgressRing(TexturePtr texture) : texture_(std::move(texture)) {
  setAnchor(anchor::Center);
  Node::setSize(wholeOf(texture_).size());
}

void ProgressRing::setPercent(float percent) {
  // The comparison also turns a NaN into 0.
  percent = percent > 0 ? std::min(percent, 100.0F) : 0;
  if (std::exchange(percent_, percent) != percent) changed();
}

void ProgressRing::draw(Painter& painter) {
  if (!texture_ || percent_ == 0) return;
  // Finds where a ray from the center, clockwise from the top, meets the edge. Dividing by the
  // larger component stretches the ray to the border of a square: 25 percent gives the middle of
  // the right side, 12.5 the upper right corner.
  const auto onEdge = [this](float percent) {
    const float angle = percent / 50 * std::numbers::pi_v<float>;
    const Point ray{std::sin(angle), std::cos(angle)};
    const float reach = std::max(std::abs(ray.x), std::abs(ray.y));
    return Point{(1 + ray.x / reach) * width() / 2, (1 + ray.y / reach) * height() / 2};
  };
  std::vector<Point> fan{size().center(), onEdge(0)};
  // The corners that were passed must be in the fan, or its rim would cut across them. At 30
  // percent it holds the center, the top, one corner and the end point.
  for (const float corner : {12.5F, 37.5F, 62.5F, 87.5F}) {
    if (corner < percent_) fan.push_back(onEdge(corner));
  }
  fan.push_back(onEdge(percent_));
  painter.drawTextureFan(*texture_, size(), fan);
}

}  // namespace engine
