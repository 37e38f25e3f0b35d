#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Stage.h"
#include "engine/Texture.h"

namespace engine {
void PrintTo(Point point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(Color color, std::ostream* out);
}  // namespace engine

namespace support {

/// A text or a picture that shows.
struct Sighting {
  std::string what;    ///< The label's text, or the texture's name.
  engine::Rect where;  ///< On the canvas, less what is clipped away.
  engine::Node* node = nullptr;
};

/// While it lives, the drivers that are made without a size of their own have this one.
class DriverSize {
 public:
  explicit DriverSize(engine::Size pixels);
  DriverSize(const DriverSize&) = delete;
  DriverSize& operator=(const DriverSize&) = delete;
  ~DriverSize();

 private:
  std::optional<engine::Size> outer_;
};

/// Runs the real stage without a window, on a clock that the test steps, and uses it as a player would. While it
/// exists the engine's clock follows the steps, chance is seeded, sounds and log lines are recorded, and the writable
/// path is an empty temporary folder.
class Driver {
 public:
  static constexpr float FrameSeconds = 1.0F / 60;
  /// What the wall clock shows at first: 15 June 2024, 05:00 UTC.
  static constexpr std::int64_t StartMilliseconds = 1718427600000;

  /// The environment variable PELVANO_TEST_SIZE (such as 1920x1080) replaces the default size, and a DriverSize
  /// replaces both.
  explicit Driver(std::optional<engine::Size> pixels = std::nullopt);
  ~Driver();

  engine::Stage& stage();
  /// Makes the node the running scene.
  template <class T>
  engine::Handle<T> show(engine::Handle<T> scene) {
    stage().show(scene);
    frame();
    return scene;
  }

  // Time

  /// Longer frames make a long test quicker.
  float frameSeconds = FrameSeconds;
  void frame();
  void advance(float seconds);
  /// Steps until the condition holds; false when it still does not after `limit` seconds.
  bool advanceUntil(const std::function<bool()>& condition, float limit = 10);
  /// Runs before each frame, for whatever else must follow the stepped clock.
  std::function<void(float seconds)> beforeFrame;

  // Input. Each call is followed by a frame.

  void press(engine::Point point);
  void moveTo(engine::Point point);
  void release();
  void tap(engine::Point point);
  /// Taps the middle of the topmost label with this text, or picture of this name. The test fails if none shows.
  void tap(std::string_view text);
  void tapPicture(std::string_view name);
  /// Drags and rests before letting go, so that nothing coasts.
  void drag(engine::Point from, engine::Point to);
  /// Drags quickly and lets go in motion.
  void fling(engine::Point from, engine::Point to);
  void back();

  // What shows: in the scene, not hidden, not transparent, and neither clipped away nor off the canvas. Something that
  // is merely covered still counts. Lists are in drawing order, and blanks at both ends of a text are ignored.

  std::vector<Sighting> labels() const;
  std::vector<Sighting> pictures() const;
  std::vector<std::string> texts() const;
  bool sees(std::string_view text) const { return findText(text).has_value(); }
  bool seesPartOfText(std::string_view part) const;
  bool seesPicture(std::string_view name) const { return findPicture(name).has_value(); }
  /// The topmost one.
  std::optional<Sighting> findText(std::string_view text) const;
  std::optional<Sighting> findPicture(std::string_view name) const;
  /// Every node of class T in the scene that is not hidden.
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> found;
    for (engine::Node* node : visibleNodes()) {
      if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
  }
  /// The topmost of them, or null.
  template <class T>
  T* find() const {
    const auto found = all<T>();
    return found.empty() ? nullptr : found.back();
  }

  /// The effects and music started since the last call, by file name.
  std::vector<std::string> takeSounds();
  std::vector<std::string> logLines() const;

  engine::Image render();
  /// The colour drawn at a place on the canvas.
  engine::Color colorAt(engine::Point point);
  /// Writes <name>.png into the folder that the environment variable PELVANO_SCREENSHOTS names; nothing when it is
  /// unset.
  void screenshot(std::string_view name);

 private:
  std::vector<engine::Node*> visibleNodes() const;
  void tapSighting(const std::optional<Sighting>& sighting, std::string_view wanted);
  void slide(engine::Point from, engine::Point to, int frames);

  struct World;
  std::unique_ptr<World> world_;
};

}  // namespace support
