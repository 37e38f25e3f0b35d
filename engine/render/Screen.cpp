/*
 * Puts lists of strokes on an SDL renderer and, when that renderer is the software one, repaints
 * just the regions that changed. show() has differences() compare the new frame with the last,
 * passes each region to redraw(), presents, and keeps the frame for the next comparison. redraw()
 * may swap a scaled or flipped picture for a cached copy from resampled() before draw() makes the
 * SDL calls. The cached clip_ must match the renderer's own clip, so a change of render target
 * resets it.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

using Box = Stroke::Box;

// Uploading copies raw bytes without conversion, so surfaces must already hold blue first, or red
// and blue change places.
constexpr Uint32 PixelFormat = SDL_PIXELFORMAT_BGRA32;

/// Scaled copies may take this many screens' worth of memory before those that do not show are dropped.
constexpr int CopyBudgetInScreens = 4;

SDL_Rect rectOf(Box box) { return {box.x, box.y, box.w, box.h}; }
long pixelsIn(Box box) { return static_cast<long>(box.w) * box.h; }

// Boxes that do not meet give a width or height of 0 but still a position, so test the result with
// pixelsIn().
Box overlap(Box one, Box two) {
  const int left = std::max(one.x, two.x);
  const int top = std::max(one.y, two.y);
  return {left, top, std::max(0, std::min(one.x + one.w, two.x + two.w) - left),
          std::max(0, std::min(one.y + one.h, two.y + two.h) - top)};
}

Box around(Box one, Box two) {
  const int left = std::min(one.x, two.x);
  const int top = std::min(one.y, two.y);
  return {left, top, std::max(one.x + one.w, two.x + two.w) - left, std::max(one.y + one.h, two.y + two.h) - top};
}

// The pixels that a stroke can change. For a fan, `to` is the box that the painter put around it.
Box reachOf(const Stroke& stroke) { return overlap(stroke.to, stroke.clip); }

/// Adds a region, merged with all that it overlaps.
void addRegion(std::vector<Box>& regions, Box region) {
  if (pixelsIn(region) == 0) return;
  for (auto other = regions.begin(); other != regions.end();) {
    if (pixelsIn(overlap(*other, region)) == 0) {
      ++other;
      continue;
    }
    region = around(*other, region);
    regions.erase(other);
    // The grown box may now cover regions already passed. With 10x10 at (0, 0) and 10x25 at (20,
    // 0) kept, adding 30x10 at (0, 20) misses the first, but merging with the second gives 30x30
    // at (0, 0), which covers it.
    other = regions.begin();
  }
  regions.push_back(region);
}

}  // namespace

Screen::Screen(SDL_Renderer* renderer) : renderer_(renderer, SDL_DestroyRenderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  onProcessor_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Screen::~Screen() = default;

Box Screen::area() const {
  Box area;
  SDL_GetRendererOutputSize(renderer_.get(), &area.w, &area.h);
  return area;
}

// The deleter holds the renderer weakly, so a texture may outlive the screen. A failed creation
// passes through as null.
std::shared_ptr<SDL_Texture> Screen::own(SDL_Texture* texture) const {
  if (!texture) return nullptr;
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // A renderer destroys the textures that it still has.
  return {texture, [renderer = std::weak_ptr(renderer_)](SDL_Texture* held) {
            if (!renderer.expired()) SDL_DestroyTexture(held);
          }};
}

std::shared_ptr<SDL_Texture> Screen::upload(const SDL_Surface& surface) const {
  auto texture = own(SDL_CreateTexture(renderer_.get(), PixelFormat, SDL_TEXTUREACCESS_STATIC, surface.w, surface.h));
  if (texture) SDL_UpdateTexture(texture.get(), nullptr, surface.pixels, surface.pitch);
  return texture;
}

void Screen::show(std::vector<Stroke> frame) {
  ++frameNumber_;
  const auto regions = keepsLastFrame_ ? differences(frame) : std::vector{area()};
  for (const Box region : regions) redraw(frame, region);
  // An unchanged frame has no regions and is not presented.
  if (!regions.empty()) SDL_RenderPresent(renderer_.get());
  // Keeping the strokes also keeps their textures alive, so no new texture can take an old one's
  // address and pass for it in the next comparison.
  lastFrame_ = std::move(frame);
  keepsLastFrame_ = onProcessor_;
  if (std::exchange(copiesToSweep_, false)) dropStaleCopies();
}

std::vector<Box> Screen::differences(const std::vector<Stroke>& frame) const {
  // What the two frames begin and end with alike is unchanged.
  auto [now, before] = std::mismatch(frame.begin(), frame.end(), lastFrame_.begin(), lastFrame_.end());
  // The backward search stops where the forward one did, so that no stroke counts as both
  // beginning and end.
  const auto [nowEnd, beforeEnd] = std::mismatch(frame.rbegin(), std::make_reverse_iterator(now), lastFrame_.rbegin(),
                                                 std::make_reverse_iterator(before));
  // With equal counts, strokes are compared place by place: from A B C D E to A X C Y E, C is
  // skipped. With unequal counts places may have shifted, so all strokes between the common ends
  // count as changed.
  const bool paired = frame.size() == lastFrame_.size();

  std::vector<Box> regions;
  while (now != nowEnd.base() || before != beforeEnd.base()) {
    if (paired && *now == *before) {
      ++now, ++before;
      continue;
    }
    // Both the new and the old place need repainting, or a moved picture would leave its former
    // self behind.
    if (now != nowEnd.base()) addRegion(regions, reachOf(*now++));
    if (before != beforeEnd.base()) addRegion(regions, reachOf(*before++));
  }
  return regions;
}

void Screen::redraw(const std::vector<Stroke>& frame, Box region) {
  // Nothing under the last stroke that covers the whole region can show.
  const auto cover = std::find_if(frame.rbegin(), frame.rend(), [&](const Stroke& stroke) {
    return stroke.opaque && overlap(reachOf(stroke), region) == region;
  });
  if (cover == frame.rend()) draw({.to = region, .clip = region, .color = {0, 0, 0}, .opaque = true}, region);

  // base() points one past the covering stroke, hence the step back to draw that stroke too.
  for (auto stroke = cover == frame.rend() ? frame.begin() : cover.base() - 1; stroke != frame.end(); ++stroke) {
    if (pixelsIn(overlap(reachOf(*stroke), region)) == 0) continue;
    const bool changesPixels = stroke->from.w != stroke->to.w || stroke->from.h != stroke->to.h || stroke->flip;
    const bool resamples = onProcessor_ && stroke->texture && stroke->fan.empty() && changesPixels;
    resamples ? draw(resampled(*stroke), region) : draw(*stroke, region);
  }
}

/// The same stroke as a plain copy, from a texture that is already scaled and flipped.
Stroke Screen::resampled(Stroke stroke) {
  // On an 800x600 screen, a target of more than 960000 pixels is scaled directly at each draw
  // instead of being kept.
  if (pixelsIn(stroke.to) > pixelsIn(area()) * 2) return stroke;
  const Box whole{0, 0, stroke.to.w, stroke.to.h};
  const auto [x, y, w, h] = stroke.from;
  Resampled& kept = copies_[{stroke.texture.get(), {x, y, w, h}, whole.w, whole.h, stroke.flip}];
  // The key holds a bare address, which a later texture may reuse; the weak pointer tells the two
  // apart. A new entry has no source and so is filled here as well.
  if (kept.source.lock() != stroke.texture) {
    kept = {stroke.texture,
            own(SDL_CreateTexture(renderer_.get(), PixelFormat, SDL_TEXTUREACCESS_TARGET, whole.w, whole.h))};
    if (!kept.copy) return stroke;
    SDL_SetRenderTarget(renderer_.get(), kept.copy.get());
    // The renderer's clip goes with its target, so the remembered one no longer holds after a
    // switch.
    clip_ = {};
    // Drawn without blending, so that the picture's alpha is copied as it is and nothing of the
    // new texture's undefined contents shows through.
    draw({stroke.texture, stroke.from, whole, whole, Color{}, stroke.flip, true}, whole);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    clip_ = {};
    copiesToSweep_ = true;
  }
  kept.drawnInFrame = frameNumber_;
  // The stroke's colour is applied here rather than in the copy, so a picture that fades keeps
  // using one copy.
  return kept.copy ? Stroke{kept.copy, whole, stroke.to, stroke.clip, stroke.color, SDL_FLIP_NONE, stroke.opaque}
                   : stroke;
}

void Screen::dropStaleCopies() {
  const auto pixelsOf = [](const ResampleKey& key) { return static_cast<long>(std::get<2>(key)) * std::get<3>(key); };
  const long budget = pixelsIn(area()) * CopyBudgetInScreens;
  long pixels = 0;
  for (const auto& [key, kept] : copies_) pixels += pixelsOf(key);
  // Decided once, before anything is erased: over budget, every copy not drawn in this frame goes,
  // not just enough of them to fit.
  const bool overBudget = pixels > budget;
  std::erase_if(copies_, [&](const auto& entry) {
    const bool stale = entry.second.source.expired() || (overBudget && entry.second.drawnInFrame != frameNumber_);
    if (stale) pixels -= pixelsOf(entry.first);
    return stale;
  });
  // Those of this frame stay; the next frame may show fewer of them.
  copiesToSweep_ = pixels > budget;
}

// Draws the last frame whole, without regions, covers or scaled copies, and leaves it in place for
// the next comparison.
void Screen::replayPlainly() {
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, Opaque);
  SDL_RenderClear(renderer_.get());
  for (const Stroke& stroke : lastFrame_) draw(stroke, area());
  SDL_RenderPresent(renderer_.get());
}

void Screen::draw(const Stroke& stroke, Box region) {
  SDL_Renderer* renderer = renderer_.get();
  if (const Box clip = overlap(stroke.clip, region); clip != std::exchange(clip_, clip)) {
    const SDL_Rect rect = rectOf(clip);
    SDL_RenderSetClipRect(renderer, &rect);
  }

  SDL_Texture* texture = stroke.texture.get();
  const auto [r, g, b, a] = stroke.color;
  const SDL_BlendMode blending = stroke.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  texture ? SDL_SetTextureBlendMode(texture, blending) : SDL_SetRenderDrawBlendMode(renderer, blending);
  const SDL_Rect from = rectOf(stroke.from);
  const SDL_Rect to = rectOf(stroke.to);

  if (!stroke.fan.empty()) {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> triangles;
    for (const auto& [pixel, texel] : stroke.fan) {
      const int index = static_cast<int>(vertices.size());
      vertices.push_back({{pixel.x, pixel.y}, {r, g, b, a}, {texel.x, texel.y}});
      // Each point from the third on closes a triangle with the first point and the one before it:
      // six points give 0-1-2, 0-2-3, 0-3-4 and 0-4-5.
      if (index >= 2) triangles.insert(triangles.end(), {0, index - 1, index});
    }
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), triangles.data(),
                       static_cast<int>(triangles.size()));
  } else if (texture) {
    // These stay set on a texture that several strokes may share, so they are set for every copy.
    // Fans carry their colour in the vertices instead.
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_RenderCopyEx(renderer, texture, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(stroke.flip));
  } else {
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_RenderFillRect(renderer, &to);
  }
}

}  // namespace engine
