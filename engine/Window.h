#pragma once

#include <memory>
#include <string>

#include "engine/Stage.h"

namespace engine {

/// What a frame loop tells the program that it runs. The stage exists during every call.
class Application {
 public:
  virtual ~Application() = default;

  /// Shows the first scene.
  virtual void launch() = 0;
  /// No frame runs between these two.
  virtual void enterBackground() {}
  virtual void enterForeground() {}
  /// After the last frame, while the scene still stands: the place to end threads.
  virtual void shutDown() {}
};

/// A window of fixed size with its stage and frame loop. The left mouse button is the finger, and Escape is Back.
class Window {
 public:
  /// Throws std::runtime_error, with a line for the user, when there is no display or a font is missing.
  Window(const std::string& title, int width, int height);
  ~Window();

  /// Runs at 60 frames a second until the window is closed, SIGINT or SIGTERM comes, or the stage is told to quit.
  void run(Application& application);

 private:
  class Loop;
  std::unique_ptr<Loop> loop_;
};

}  // namespace engine
