#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Texture.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Screen;
struct Stroke;

/// Pixels that one painter has put on its screen's renderer. It may outlive both.
class Upload {
 public:
  Size size() const { return size_; }

 private:
  friend class Painter;

  std::shared_ptr<SDL_Texture> texture_;
  int generation_ = 0;
  Size size_;
  /// Around the pixels that are not transparent, from the top left.
  Rect inked_;
  bool opaque_ = false;
};

/// How a rectangle of a texture is shown.
struct TextureStyle {
  bool mirroredX = false;
  bool mirroredY = false;
  float circleRadius = 0;
};

/// Collects what one node after another draws into a frame for a Screen. Places are in the current node's space, and
/// every colour is multiplied by that node's tint and opacity.
class Painter {
 public:
  explicit Painter(Screen& screen);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  ~Painter();

  void beginFrame();
  void present();
  /// For when the device has lost what was uploaded.
  void forgetUploads();

  void setNode(const Transform& toCanvas, Color tint);

  /// Cuts off drawing at a rectangle, within any outer clip, for as long as it lives.
  class Clip {
   public:
    Clip(Painter& painter, std::optional<Rect> rect);
    Clip(const Clip&) = delete;
    ~Clip();

   private:
    Painter& painter_;
    Rect outer_;
  };

  void fillRect(Rect rect, Color color);
  /// A convex polygon.
  void fillFan(const std::vector<Point>& points, Color color);
  /// `source` counts from the texture's top left.
  void drawTexture(const Texture& texture, Rect source, Rect target, TextureStyle style = {});
  /// The part, inside a triangle fan, of a texture that covers the rectangle from (0, 0) to `size`.
  void drawTextureFan(const Texture& texture, Size size, const std::vector<Point>& fan);

  // For what rasterises itself at the window's resolution.

  /// Pixels for each point along the node's two axes.
  Point pixelScale() const { return {toPixels_.xAxis.length(), toPixels_.yAxis.length()}; }
  bool reaches(Rect rect) const { return !toPixels_(rect).intersection(clip_).empty(); }
  /// The pixels are blue, green, red and alpha, in that order.
  Upload upload(SDL_Surface& surface) const;
  bool holds(const Upload& upload) const { return upload.generation_ == generation_; }
  void drawUpload(const Upload& upload, Rect source, Rect target, Color color, TextureStyle style = {});

 private:
  const Upload& uploadOf(const Texture& texture, int halvings, float circleRadius) const;
  void addStroke(Stroke stroke);
  void drawFan(const Upload* upload, const std::vector<Point>& points, const std::vector<Point>& texels, Color color);

  Screen& screen_;
  /// Tells this painter's uploads from those of another, and from those that the device has lost.
  int generation_ = 0;
  long framesPresented_ = 0;
  std::vector<Stroke> frame_;
  Rect clip_;  // in pixels, y down
  Transform canvasToPixels_;
  Transform toPixels_;
  Color tint_;
};

}  // namespace engine
