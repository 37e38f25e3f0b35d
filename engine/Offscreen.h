#pragma once

#include <memory>

#include "engine/Stage.h"
#include "engine/Texture.h"

namespace engine {

/// Draws a stage into memory with the processor alone, for tests, screenshots and benchmarks.
class Offscreen {
 public:
  explicit Offscreen(Size pixels);
  ~Offscreen();

  void draw(Stage& stage);
  /// Hands the last frame's quads to SDL once more as they are, which is what a frame is measured against.
  void replayPlainly();
  /// The frame drawn last.
  Image image() const;

 private:
  struct Surface;
  std::unique_ptr<Surface> surface_;
};

}  // namespace engine
