/*
 * Draws a stage into memory rather than a window. A software renderer writes into an SDL surface,
 * with a Screen and a Painter on top. draw() fills and presents one frame, and image() reads the
 * surface as the last drawing left it.
 */
#include "engine/Offscreen.h"

#include <stdexcept>

#include "engine/render/Screen.h"
#include "engine/render/TextureData.h"

namespace engine {

struct Offscreen::Surface {
  explicit Surface(Size size)
      : pixels(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width), static_cast<int>(size.height), 32,
                                              SDL_PIXELFORMAT_RGB888)),
        screen(SDL_CreateSoftwareRenderer(pixels.get())) {
    if (!pixels) throw std::runtime_error(SDL_GetError());
  }

  // The screen's renderer writes into these pixels. Members are destroyed in reverse order, so the
  // surface must stay declared first.
  SurfacePtr pixels;
  Screen screen;
  Painter painter{screen};
};

Offscreen::Offscreen(Size pixels) : surface_(std::make_unique<Surface>(pixels)) {}
Offscreen::~Offscreen() = default;

void Offscreen::draw(Stage& stage) {
  stage.draw(surface_->painter);
  surface_->painter.present();
}

void Offscreen::replayPlainly() { surface_->screen.replayPlainly(); }

Image Offscreen::image() const { return imageOf(*surface_->pixels); }

}  // namespace engine
