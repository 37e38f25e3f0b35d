#include "engine/Window.h"

#include <chrono>
#include <stdexcept>

#include <SDL.h>

#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/Text.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto FrameLength = std::chrono::microseconds(16'667);
/// While a timer is called in each frame but nothing that shows changes, frames come this far apart, unless an action
/// or a timer is due sooner, or the player acts, or another thread hands over a task.
constexpr float StillFrameSeconds = 0.067F;
/// The same without such a timer, where only actions, timers, the player and other threads change anything.
constexpr float IdleFrameSeconds = 0.2F;
/// How long a signal may go unnoticed while no frames run.
constexpr auto BackgroundWait = std::chrono::milliseconds(200);
constexpr Point OffCanvas{-1000, -1000};

template <class T>
T* orFail(T* made) {
  if (!made) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
  return made;
}

/// SDL's video for as long as it lives. It also turns SIGINT and SIGTERM into a request to quit.
struct Video {
  Video() {
    // Defaults only: the environment overrides them.
    SDL_SetHintWithPriority(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) orFail<void>(nullptr);
    // Without a display SDL falls back on a driver that shows nothing, which is right only when it was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("Cannot open a window: there is no display");
    }
    SDL_StopTextInput();
  }
  Video(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

class Window::Loop {
 public:
  Loop(const std::string& title, int width, int height)
      : window_(orFail(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_HIDDEN)),
                SDL_DestroyWindow),
        screen_(orFail(SDL_CreateRenderer(window_.get(), -1, 0))),
        stage_({width, height}) {
    loadFonts();
    SDL_ShowWindow(window_.get());  // only now, because SDL may replace the window while it chooses a renderer
    if (const Uint32 type = SDL_RegisterEvents(1); type != static_cast<Uint32>(-1)) {
      onFirstPostedTask([type] {
        SDL_Event event{.type = type};
        SDL_PushEvent(&event);
      });
    }
  }
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;
  ~Loop() { onFirstPostedTask(nullptr); }

  void run(Application& application) {
    application.launch();
    lastFrame_ = Clock::now() - FrameLength;
    runFrame();
    log("First frame drawn");
    while (!stage_.quitting()) {
      if (!inBackground_ && Clock::now() >= nextFrame_) runFrame();
      const auto wait =
          inBackground_ ? BackgroundWait : std::chrono::ceil<std::chrono::milliseconds>(nextFrame_ - Clock::now());
      SDL_Event event;
      for (bool any = SDL_WaitEventTimeout(&event, std::max(0, static_cast<int>(wait.count()))); any;
           any = SDL_PollEvent(&event)) {
        wakeUp();
        handle(event, application);
      }
    }
    application.shutDown();
  }

 private:
  void runFrame() {
    const auto now = Clock::now();
    // Keep the beat through a late wake-up, but make up for no frame that was missed.
    nextFrame_ = now - nextFrame_ < FrameLength ? nextFrame_ + FrameLength : now + FrameLength;
    stage_.step(std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count());
    const bool drawn = stage_.needsDrawing();
    if (drawn) {
      stage_.draw(painter_);
      painter_.present();
    }
    // Whatever a timer of each frame moved is likely to move again in the next one, and tasks that came while the last
    // ones ran wait for the next frame.
    const bool frameTimer = stage_.hasFrameTimer();
    if ((drawn && frameTimer) || hasPostedTasks()) return;
    const std::chrono::duration<float> rest(
        stage_.secondsUntilChange(frameTimer ? StillFrameSeconds : IdleFrameSeconds));
    nextFrame_ = std::max(nextFrame_, now + std::chrono::ceil<Clock::duration>(rest));
  }

  /// Ends a rest between still frames before an event is handled, so that what the event starts does not jump ahead by
  /// the time of that rest.
  void wakeUp() {
    if (!inBackground_ && nextFrame_ - lastFrame_ > FrameLength * 2 && Clock::now() - lastFrame_ > FrameLength)
      runFrame();
    nextFrame_ = std::min(nextFrame_, lastFrame_ + FrameLength);
  }

  void repaint() {
    screen_.forgetPixels();
    stage_.invalidate();
  }

  Point onCanvas(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {(x + 0.5) * Canvas.width / width, Canvas.height - (y + 0.5) * Canvas.height / height};
  }

  void handle(const SDL_Event& event, Application& application) {
    switch (event.type) {
      case SDL_QUIT: stage_.quit(); break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) stage_.touchDown(onCanvas(event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION: stage_.touchMove(onCanvas(event.motion.x, event.motion.y)); break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) stage_.touchUp(onCanvas(event.button.x, event.button.y));
        break;
      case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) stage_.pressBack();
        break;
      case SDL_RENDER_DEVICE_RESET:
        painter_.forgetUploads();
        repaint();
        break;
      case SDL_WINDOWEVENT: handle(event.window, application); break;
      default: break;
    }
  }

  void handle(const SDL_WindowEvent& event, Application& application) {
    switch (event.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
        stage_.touchMove(OffCanvas);
        stage_.touchUp(OffCanvas);
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        if (!std::exchange(inBackground_, true)) application.enterBackground();
        break;
      case SDL_WINDOWEVENT_RESTORED:
        if (std::exchange(inBackground_, false)) application.enterForeground();
        lastFrame_ = Clock::now();
        repaint();
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED: repaint(); break;
      default: break;
    }
  }

  Video video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
  Screen screen_;
  Painter painter_{screen_};
  Stage stage_;
  Clock::time_point lastFrame_;
  Clock::time_point nextFrame_;
  bool inBackground_ = false;
};

Window::Window(const std::string& title, int width, int height) : loop_(std::make_unique<Loop>(title, width, height)) {}
Window::~Window() = default;

void Window::run(Application& application) { loop_->run(application); }

}  // namespace engine
