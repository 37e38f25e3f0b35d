#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

/// A picture, or a rectangle of one, anchored at its centre. Without a texture it is an empty node.
class Sprite : public Node {
 public:
  explicit Sprite(const TexturePtr& texture = nullptr);
  Sprite(TexturePtr texture, Rect rect);
  explicit Sprite(const Frame& frame) : Sprite(frame.texture, frame.rect) {}

  const TexturePtr& texture() const { return frame_.texture; }
  Rect rect() const { return frame_.rect; }
  /// Each of these also sets the size. A rectangle counts from the picture's top left.
  void setTexture(TexturePtr texture);
  void setRect(Rect rect) { setFrame({frame_.texture, rect}); }
  void setFrame(Frame frame);

  void setMirrored(bool x, bool y = false);
  /// Shows only the circle about the picture's centre; the radius is in the picture's own points, and 0 shows all.
  void cutToCircle(float radius);

 protected:
  void draw(Painter& painter) override;

 private:
  Frame frame_;
  float circleRadius_ = 0;
  bool mirroredX_ = false;
  bool mirroredY_ = false;
};

/// A picture that takes any size by stretching its middle and keeping its corners. Anchored at its centre, and at
/// first as large as its picture.
class NineSlice : public Node {
 public:
  /// `center` is the part that stretches, counted from the top left of `source`; when empty, the middle third.
  /// `source` is the part of the picture that is used; when empty, all of it.
  explicit NineSlice(TexturePtr texture, Rect center = {}, Rect source = {});

  const TexturePtr& texture() const { return texture_; }
  /// Changes the picture and keeps the size.
  void setTexture(TexturePtr texture, Rect center = {}, Rect source = {});

 protected:
  void draw(Painter& painter) override;

 private:
  TexturePtr texture_;
  Rect center_;
  Rect source_;
};

/// A picture that is revealed clockwise from the top, anchored at its centre. It shows nothing at 0 percent.
class ProgressRing : public Node {
 public:
  explicit ProgressRing(TexturePtr texture);

  const TexturePtr& texture() const { return texture_; }
  float percent() const { return percent_; }
  void setPercent(float percent);

 protected:
  void draw(Painter& painter) override;

 private:
  TexturePtr texture_;
  float percent_ = 0;
};

}  // namespace engine
