#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/Screen.h"
#include "engine/render/TextureData.h"

namespace engine {
namespace {

/// A picture that was not drawn in about this many seconds of frames is let go, and decoded again when it shows.
constexpr int FramesBetweenSweeps = 60;
constexpr int SweepsUndrawn = 3;

/// In pixels of the window: the fan of a turned picture from which its transparent margins are left out.
constexpr float SmallestTrimmedFan = 1 << 15;

/// Rounds the edges rather than the size, so that rectangles that meet show no seam; a thin one keeps one pixel.
Stroke::Box wholePixels(Rect rect) {
  // The nudge decides a half the same way for both neighbours, whatever their rounding errors.
  const auto round = [](float value) { return static_cast<int>(std::floor(std::clamp(value, -1e6F, 1e6F) + 0.51F)); };
  const int left = round(rect.x);
  const int top = round(rect.y);
  return {left, top, std::max(1, round(rect.right()) - left), std::max(1, round(rect.top()) - top)};
}

/// Four triangles about the centre. The software renderer would take two for an upright picture, and so lose a
/// quarter turn.
std::vector<Point> fanOver(Rect rect) {
  return {rect.center(),        rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()},
          {rect.x, rect.top()}, rect.origin()};
}

}  // namespace

Painter::Painter(Screen& screen) : screen_(screen) { forgetUploads(); }
Painter::~Painter() = default;

void Painter::forgetUploads() {
  static int generations = 0;
  generation_ = ++generations;
}

void Painter::beginFrame() {
  const Stroke::Box area = screen_.area();
  clip_ = {0, 0, area.w, area.h};
  canvasToPixels_ = {{clip_.width / Canvas.width, 0}, {0, -clip_.height / Canvas.height}, {0, area.h}};
}

void Painter::present() {
  const bool released = ++framesPresented_ % FramesBetweenSweeps == 0 && releaseUndrawn(SweepsUndrawn);
  if (released) screen_.dropCopiesOfGoneTextures();
  screen_.show(std::exchange(frame_, {}));
#ifdef __GLIBC__
  // Large pictures are freed into the heap, which would otherwise keep their pages.
  if (released) malloc_trim(0);
#endif
}

void Painter::setNode(const Transform& toCanvas, Color tint) {
  toPixels_ = canvasToPixels_ * toCanvas;
  tint_ = tint;
}

Painter::Clip::Clip(Painter& painter, std::optional<Rect> rect) : painter_(painter), outer_(painter.clip_) {
  if (rect) painter_.clip_ = painter_.toPixels_(*rect).intersection(outer_);
}

Painter::Clip::~Clip() { painter_.clip_ = outer_; }

void Painter::addStroke(Stroke stroke) {
  if (clip_.empty()) return;
  stroke.clip = wholePixels(clip_);
  stroke.color = stroke.color * tint_;
  stroke.opaque = stroke.opaque && stroke.color.a == Opaque;
  frame_.push_back(std::move(stroke));
}

void Painter::fillRect(Rect rect, Color color) {
  if (!reaches(rect)) return;
  if (!toPixels_.upright()) return fillFan(fanOver(rect), color);
  addStroke({.to = wholePixels(toPixels_(rect)), .color = color, .opaque = true});
}

void Painter::fillFan(const std::vector<Point>& points, Color color) { drawFan(nullptr, points, points, color); }

void Painter::drawFan(const Upload* upload, const std::vector<Point>& points, const std::vector<Point>& texels,
                      Color color) {
  Stroke stroke{.texture = upload ? upload->texture_ : nullptr, .color = color};
  Point low = toPixels_(points.front());
  Point high = low;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point pixel = toPixels_(points[i]);
    const Point texel = upload ? Point{std::clamp(texels[i].x, 0.F, 1.F), std::clamp(texels[i].y, 0.F, 1.F)} : Point{};
    stroke.fan.push_back({pixel, texel});
    low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
    high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
  }
  stroke.to = wholePixels({low.x - 1, low.y - 1, high.x - low.x + 2, high.y - low.y + 2});
  addStroke(std::move(stroke));
}

Upload Painter::upload(SDL_Surface& surface) const {
  Upload upload;
  upload.generation_ = generation_;
  upload.size_ = {surface.w, surface.h};
  upload.inked_ = Rect(upload.size_);
  upload.texture_ = screen_.upload(surface);
  return upload;
}

const Upload& Painter::uploadOf(const Texture& texture, int halvings, float circleRadius) const {
  Texture::Data& data = texture.data();
  data.drawnSinceSweep = true;
  Upload& held = data.uploads[{halvings, circleRadius}];
  if (holds(held)) return held;

  Image image;
  if (halvings > 0 || circleRadius > 0) {
    image = texture.image();
    for (int i = 0; i < halvings; ++i) image = halved(image);
    if (circleRadius > 0) cutToCircle(image, std::ldexp(circleRadius * data.pixelsPerPoint, -halvings));
  }
  const SurfacePtr surface = image.pixels.empty() ? takePixels(data) : surfaceOver(image);
  if (!surface) return held;

  // Red and blue change places, in place: renderers want that order, and a large picture is not copied once more.
  // Pixels decoded on another thread come turned already.
  const Ink ink = surface->format->format == SDL_PIXELFORMAT_BGRA32
                      ? data.decodedInk
                      : turnToBlueFirst(static_cast<Color*>(surface->pixels), surface->w, surface->h);
  held = upload(*surface);
  held.opaque_ = ink.opaque;
  held.inked_ = ink.around(surface->w, surface->h);
  return held;
}

void Painter::drawTexture(const Texture& texture, Rect source, Rect target, TextureStyle style) {
  if (source.empty() || !reaches(target)) return;

  // Filtering skips pixels once a picture is shown under half its size, so a smaller copy stands in for it.
  constexpr int MostHalvings = 4;
  const Point scale = pixelScale() * (1.0F / static_cast<float>(texture.pixelsPerPoint()));
  const float shown = std::max(scale.x * target.width / source.width, scale.y * target.height / source.height);
  int halvings = 0;
  while (halvings < MostHalvings && std::ldexp(shown, halvings) < 0.5F) ++halvings;

  const Upload& held = uploadOf(texture, halvings, style.circleRadius);
  const Transform shrink{
      {held.size().width / texture.size().width, 0}, {0, held.size().height / texture.size().height}, {}};
  drawUpload(held, shrink(source), target, Color{}, style);
}

void Painter::drawUpload(const Upload& upload, Rect source, Rect target, Color color, TextureStyle style) {
  if (!upload.texture_) return;

  if (!toPixels_.upright()) {
    // The processor fills every pixel of a fan, however transparent, so a large turned picture is drawn only where it
    // has ink. Trimming moves the fan's corners, which the renderer rounds a little differently; a small fan is cheap
    // to fill whole and is left as it is, so that its edges stay where they are.
    const Rect inked = source.intersection(upload.inked_);
    if (inked.empty()) return;
    const float pixelsAPoint = std::abs(toPixels_.xAxis.x * toPixels_.yAxis.y - toPixels_.xAxis.y * toPixels_.yAxis.x);
    if (pixelsAPoint * target.width * target.height >= SmallestTrimmedFan) {
      const float across = target.width / source.width;
      const float up = target.height / source.height;
      const float fromLeft = style.mirroredX ? source.right() - inked.right() : inked.x - source.x;
      const float fromBottom = style.mirroredY ? inked.y - source.y : source.top() - inked.top();
      target = {target.x + fromLeft * across, target.y + fromBottom * up, inked.width * across, inked.height * up};
      source = inked;
    }
    float left = source.x / upload.size().width;
    float right = source.right() / upload.size().width;
    float top = source.y / upload.size().height;
    float bottom = (source.y + source.height) / upload.size().height;
    if (style.mirroredX) std::swap(left, right);
    if (style.mirroredY) std::swap(top, bottom);
    return drawFan(&upload, fanOver(target), fanOver({left, bottom, right - left, top - bottom}), color);
  }

  const int flip = (style.mirroredX != (toPixels_.xAxis.x < 0) ? SDL_FLIP_HORIZONTAL : 0) |
                   (style.mirroredY != (toPixels_.yAxis.y > 0) ? SDL_FLIP_VERTICAL : 0);
  addStroke({.texture = upload.texture_,
             .from = wholePixels(source),
             .to = wholePixels(toPixels_(target)),
             .color = color,
             .flip = flip,
             .opaque = upload.opaque_});
}

void Painter::drawTextureFan(const Texture& texture, Size size, const std::vector<Point>& fan) {
  if (!reaches(Rect(size))) return;
  std::vector<Point> texels;
  texels.reserve(fan.size());
  for (const Point point : fan) texels.emplace_back(point.x / size.width, 1 - point.y / size.height);
  drawFan(&uploadOf(texture, 0, 0), fan, texels, Color{});
}

}  // namespace engine
