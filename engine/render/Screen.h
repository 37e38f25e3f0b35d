#pragma once

#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <SDL.h>

#include "engine/Geometry.h"

namespace engine {

/// One call of the renderer, in whole pixels: a filled rectangle, a copy from a texture, or a triangle fan.
struct Stroke {
  struct Box {
    int x = 0, y = 0, w = 0, h = 0;

    bool operator==(const Box&) const = default;
  };
  struct Vertex {
    Point pixel;
    Point texel;

    bool operator==(const Vertex&) const = default;
  };

  std::shared_ptr<SDL_Texture> texture;
  Box from;
  Box to;  ///< Of a fan, its bounds.
  Box clip;
  Color color;
  int flip = SDL_FLIP_NONE;
  bool opaque = false;
  std::vector<Vertex> fan;

  bool operator==(const Stroke&) const = default;
};

/// Puts frames, each a list of strokes, on a renderer.
///
/// A graphics card simply draws them all. For the processor that is too much work, so there the screen redraws only
/// where a frame differs from the one before, and keeps scaled pictures ready at the size at which they show.
class Screen {
 public:
  /// Takes over the renderer.
  explicit Screen(SDL_Renderer* renderer);
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
  ~Screen();

  Stroke::Box area() const;
  /// Takes four bytes a pixel, blue first. Null when the renderer refuses. The texture may outlive the screen.
  std::shared_ptr<SDL_Texture> upload(const SDL_Surface& surface) const;

  void show(std::vector<Stroke> frame);
  /// The next frame is drawn whole, because the pixels of the last one are no longer there.
  void forgetPixels() { keepsLastFrame_ = false; }
  /// The scaled copies of textures that are gone are dropped after the next frame.
  void dropCopiesOfGoneTextures() { copiesToSweep_ = true; }
  /// Draws the last frame again, stroke by stroke and with none of the savings, to measure them against.
  void replayPlainly();

 private:
  using Box = Stroke::Box;

  struct Resampled {
    std::weak_ptr<SDL_Texture> source;
    std::shared_ptr<SDL_Texture> copy;
    long drawnInFrame = 0;
  };
  /// The source texture, its rectangle, the size shown and the flip.
  using ResampleKey = std::tuple<SDL_Texture*, std::array<int, 4>, int, int, int>;

  std::shared_ptr<SDL_Texture> own(SDL_Texture* texture) const;
  std::vector<Box> differences(const std::vector<Stroke>& frame) const;
  void redraw(const std::vector<Stroke>& frame, Box region);
  Stroke resampled(Stroke stroke);
  void dropStaleCopies();
  void draw(const Stroke& stroke, Box region);

  std::shared_ptr<SDL_Renderer> renderer_;
  bool onProcessor_ = false;
  bool keepsLastFrame_ = false;
  std::vector<Stroke> lastFrame_;
  std::map<ResampleKey, Resampled> copies_;
  /// Copies are looked through only after one was made or while they are over their budget, not in every frame.
  bool copiesToSweep_ = false;
  long frameNumber_ = 0;
  Box clip_;
};

}  // namespace engine
