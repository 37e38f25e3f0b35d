#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextureData.h"

namespace engine {
namespace {

/// Rounds the edges rather than the size, so that rectangles that meet show no seam; a thin one keeps one pixel.
SDL_Rect wholePixels(Rect rect) {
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

Painter::Painter(SDL_Renderer* renderer) : owner_(renderer, SDL_DestroyRenderer) { forgetUploads(); }

void Painter::forgetUploads() {
  renderer_ = std::shared_ptr<SDL_Renderer>(owner_.get(), [](SDL_Renderer*) {});
}

void Painter::beginFrame() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  surface_ = clip_ = {0, 0, width, height};
  canvasToPixels_ = {{surface_.width / Canvas.width, 0}, {0, -surface_.height / Canvas.height}, {0, height}};
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

void Painter::present() { SDL_RenderPresent(renderer_.get()); }

void Painter::setNode(const Transform& toCanvas, Color tint) {
  toPixels_ = canvasToPixels_ * toCanvas;
  tint_ = tint;
}

Painter::Clip::Clip(Painter& painter, std::optional<Rect> rect) : painter_(painter), outer_(painter.clip_) {
  if (rect) painter_.setClip(painter_.toPixels_(*rect).intersection(outer_));
}

Painter::Clip::~Clip() { painter_.setClip(outer_); }

void Painter::setClip(Rect pixels) {
  // With an empty clip nothing reaches the renderer at all.
  if (std::exchange(clip_, pixels) == pixels || pixels.empty()) return;
  const SDL_Rect rect = wholePixels(pixels);
  SDL_RenderSetClipRect(renderer_.get(), pixels == surface_ ? nullptr : &rect);
}

void Painter::fillRect(Rect rect, Color color) {
  if (!reaches(rect)) return;
  if (!toPixels_.upright()) return fillFan(fanOver(rect), color);
  color = color * tint_;
  const SDL_Rect pixels = wholePixels(toPixels_(rect));
  SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(renderer_.get(), &pixels);
}

void Painter::fillFan(const std::vector<Point>& points, Color color) { drawFan(nullptr, points, points, color); }

void Painter::drawFan(const Upload* upload, const std::vector<Point>& points, const std::vector<Point>& texels,
                      Color color) {
  if (clip_.empty()) return;
  color = color * tint_;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> triangles;
  for (int i = 0; i < std::ssize(points); ++i) {
    const Point pixel = toPixels_(points[i]);
    const Point texel = upload ? Point{std::clamp(texels[i].x, 0.F, 1.F), std::clamp(texels[i].y, 0.F, 1.F)} : Point{};
    vertices.push_back({{pixel.x, pixel.y}, {color.r, color.g, color.b, color.a}, {texel.x, texel.y}});
    if (i >= 2) triangles.insert(triangles.end(), {0, i - 1, i});
  }
  SDL_Texture* texture = upload ? upload->texture_.get() : nullptr;
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_.get(), texture, vertices.data(), static_cast<int>(vertices.size()), triangles.data(),
                     static_cast<int>(triangles.size()));
}

Upload Painter::upload(SDL_Surface& surface) const {
  Upload upload;
  upload.renderer_ = renderer_;
  upload.size_ = {surface.w, surface.h};
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_.get(), &surface);
  if (!texture) return upload;
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // A renderer destroys the textures that it still has.
  upload.texture_.reset(texture, [owner = std::weak_ptr(owner_)](SDL_Texture* held) {
    if (!owner.expired()) SDL_DestroyTexture(held);
  });
  return upload;
}

bool Painter::holds(const Upload& upload) const { return upload.renderer_.lock() == renderer_; }

const Upload& Painter::uploadOf(const Texture& texture, int halvings, float circleRadius) const {
  Texture::Data& data = texture.data();
  Upload& held = data.uploads[{halvings, circleRadius}];
  if (holds(held)) return held;

  Image image = data.encoded.empty() || data.pixels.pixels.empty() ? texture.image() : std::exchange(data.pixels, {});
  for (int i = 0; i < halvings; ++i) image = halved(image);
  if (circleRadius > 0) cutToCircle(image, std::ldexp(circleRadius, -halvings));
  if (const SurfacePtr surface = surfaceOver(image)) held = upload(*surface);
  held.opaque_ = std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; });
  return held;
}

void Painter::drawTexture(const Texture& texture, Rect source, Rect target, TextureStyle style) {
  if (source.empty() || !reaches(target)) return;

  // Filtering skips pixels once a picture is shown under half its size, so a smaller copy stands in for it.
  constexpr int MostHalvings = 4;
  const Point scale = pixelScale();
  const float shown = std::max(scale.x * target.width / source.width, scale.y * target.height / source.height);
  int halvings = 0;
  while (halvings < MostHalvings && std::ldexp(shown, halvings) < 0.5F) ++halvings;

  const Upload& held = uploadOf(texture, halvings, style.circleRadius);
  const Transform shrink{
      {held.size().width / texture.size().width, 0}, {0, held.size().height / texture.size().height}, {}};
  drawUpload(held, shrink(source), target, Color{}, style);
}

void Painter::drawUpload(const Upload& upload, Rect source, Rect target, Color color, TextureStyle style) {
  SDL_Texture* texture = upload.texture_.get();
  if (!texture) return;

  if (!toPixels_.upright()) {
    float left = source.x / upload.size().width;
    float right = source.right() / upload.size().width;
    float top = source.y / upload.size().height;
    float bottom = (source.y + source.height) / upload.size().height;
    if (style.mirroredX) std::swap(left, right);
    if (style.mirroredY) std::swap(top, bottom);
    return drawFan(&upload, fanOver(target), fanOver({left, bottom, right - left, top - bottom}), color);
  }

  color = color * tint_;
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_SetTextureBlendMode(texture, upload.opaque_ && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const SDL_Rect from = wholePixels(source);
  const SDL_Rect to = wholePixels(toPixels_(target));
  const int flip = (style.mirroredX != (toPixels_.xAxis.x < 0) ? SDL_FLIP_HORIZONTAL : 0) |
                   (style.mirroredY != (toPixels_.yAxis.y > 0) ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyEx(renderer_.get(), texture, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Painter::drawTextureFan(const Texture& texture, Size size, const std::vector<Point>& fan) {
  if (!reaches(Rect(size))) return;
  std::vector<Point> texels;
  texels.reserve(fan.size());
  for (const Point point : fan) texels.emplace_back(point.x / size.width, 1 - point.y / size.height);
  drawFan(&uploadOf(texture, 0, 0), fan, texels, Color{});
}

}  // namespace engine
