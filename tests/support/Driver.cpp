#include "tests/support/Driver.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Offscreen.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Store.h"

namespace engine {
void PrintTo(Point point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }
void PrintTo(Size size, std::ostream* out) { *out << size.width << " x " << size.height; }
void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}
void PrintTo(Color color, std::ostream* out) {
  *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}
}  // namespace engine

namespace support {
namespace {

using namespace engine;

/// Time that moves only when it is stepped. Sleeping takes none.
class SteppedClock final : public clock::Source {
 public:
  void step(float seconds) { microseconds_ += std::lround(seconds * 1e6); }

  std::int64_t wallMilliseconds() override { return Driver::StartMilliseconds + microseconds_ / 1000; }
  clock::TimePoint steadyNow() override { return clock::TimePoint(std::chrono::microseconds(microseconds_)); }
  void sleepFor(clock::Duration, const std::stop_token&) override {}

 private:
  std::atomic<std::int64_t> microseconds_ = 0;
};

struct SoundRecord final : audio::Output {
  void playEffect(audio::EffectId, const std::string& file, bool) override { started.push_back(file); }
  void playMusic(const std::string& file) override { started.push_back(file); }
  void stopEffect(audio::EffectId) override {}
  void stopAllEffects() override {}
  void stopMusic() override {}

  std::vector<std::string> started;
};

/// Puts the test's stand-ins in the place of the engine's services for as long as it lives.
struct Services {
  Services() {
    folder = std::filesystem::temp_directory_path() / "pelvano-test-XXXXXX";
    // mkdtemp replaces the X's inside the string itself, so from here on folder holds the real
    // path.
    if (!mkdtemp(folder.data())) throw std::runtime_error("Cannot make " + folder);
    files::setWritablePath(folder);
    files::setAssetsPath(PELVANO_ASSETS);
    clock::setSource(time);
    audio::setOutput(sounds);
    seedRandom(1);
    // Lines may come from several threads, hence the lock. The sink keeps a pointer to this object
    // and must be gone before it is.
    setLogSink([this](std::string_view line) {
      const std::lock_guard lock(logMutex);
      logLines.emplace_back(line);
    });
  }

  ~Services() {
    dropPostedTasks();
    setLogSink(nullptr);
    setRandomSource(nullptr);
    audio::setOutput(nullptr);
    clock::setSource(nullptr);
    store::unload();
    files::setWritablePath({});
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::string folder;
  std::shared_ptr<SteppedClock> time = std::make_shared<SteppedClock>();
  std::shared_ptr<SoundRecord> sounds = std::make_shared<SoundRecord>();
  std::mutex logMutex;
  std::vector<std::string> logLines;
};

std::optional<Size> chosenPixels;

// A DriverSize wins over the environment variable. Both numbers must parse: "1280x720" is taken,
// but "1280" yields only one and falls back to the canvas size.
Size defaultPixels() {
  if (chosenPixels) return *chosenPixels;
  int width = 0;
  int height = 0;
  const char* wanted = std::getenv("PELVANO_TEST_SIZE");
  return wanted && std::sscanf(wanted, "%dx%d", &width, &height) == 2 ? Size{width, height} : Canvas;
}

// Strips spaces only. In a text of nothing but spaces the first search finds nothing, so min
// removes it all; the second then returns npos, and npos + 1 wraps to 0, which gives an empty
// result.
std::string_view trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

/// `where` is empty for a node that cannot be seen.
using Visitor = std::function<void(Node& node, Rect where)>;

// A hidden node ends the walk for its whole subtree, whereas a transparent or clipped one is still
// visited, with an empty rectangle, because its children may show. The clip is in canvas
// coordinates and can only shrink on the way down. Children with a negative z come before the node
// and the rest after it, so a later visit means nearer to the top.
void visitInDrawingOrder(Node& node, const Transform& parentToCanvas, Rect clip, bool fadedOut, const Visitor& visit) {
  if (!node.visible()) return;
  const Transform toCanvas = parentToCanvas * node.toParent();
  const Rect where = toCanvas(Rect(node.size())).intersection(clip);
  fadedOut = fadedOut || node.opacity() == 0;
  const auto visitChildren = [&](bool behind) {
    for (const auto& child : node.children()) {
      if ((child->z() < 0) != behind) continue;
      visitInDrawingOrder(*child, toCanvas, node.clipsChildren() ? where : clip, fadedOut && node.fadesChildren(),
                          visit);
    }
  };
  visitChildren(true);
  visit(node, fadedOut ? Rect{} : where);
  visitChildren(false);
}

void visitScene(const Visitor& visit) {
  if (Node* scene = stage().scene()) visitInDrawingOrder(*scene, {}, Rect(Canvas), false, visit);
}

const Texture* textureOf(const Node& node) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->texture().get();
  if (const auto* slices = dynamic_cast<const NineSlice*>(&node)) return slices->texture().get();
  if (const auto* ring = dynamic_cast<const ProgressRing*>(&node)) return ring->texture().get();
  return nullptr;
}

std::optional<Sighting> topmost(const std::vector<Sighting>& sightings, std::string_view what) {
  const auto found = std::find_if(sightings.rbegin(), sightings.rend(), [&](const auto& s) { return s.what == what; });
  return found == sightings.rend() ? std::nullopt : std::optional(*found);
}

}  // namespace

// Members die in reverse order, so the surface and the stage go while the services they may use
// are still installed.
struct Driver::World {
  explicit World(Size pixels) : pixels(pixels), stage(pixels) {}

  Size pixels;
  Services services;
  Stage stage;
  std::optional<Offscreen> surface;
  Point finger;
};

DriverSize::DriverSize(Size pixels) : outer_(std::exchange(chosenPixels, pixels)) {}
DriverSize::~DriverSize() { chosenPixels = outer_; }

Driver::Driver(std::optional<Size> pixels) : world_(std::make_unique<World>(pixels.value_or(defaultPixels()))) {}
Driver::~Driver() = default;

Stage& Driver::stage() { return world_->stage; }

void Driver::frame() {
  world_->services.time->step(frameSeconds);
  if (beforeFrame) beforeFrame(frameSeconds);
  stage().step(frameSeconds);
}

// Rounds to whole frames: 0.2 s at 1/60 s is 12 frames, and less than half a frame is none.
void Driver::advance(float seconds) {
  for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) frame();
}

// Checks before each frame and once more after the last, so a condition that already holds costs
// no time. A limit of 2 s at 1/60 s allows 120 frames and 121 checks.
bool Driver::advanceUntil(const std::function<bool()>& condition, float limit) {
  for (long frames = std::lround(limit / frameSeconds); !condition(); --frames) {
    if (frames <= 0) return false;
    frame();
  }
  return true;
}

// Remembers the point, since release has to lift the finger where it last was.
void Driver::press(Point point) {
  stage().touchDown(world_->finger = point);
  frame();
}

void Driver::moveTo(Point point) {
  stage().touchMove(world_->finger = point);
  frame();
}

void Driver::release() {
  stage().touchUp(world_->finger);
  frame();
}

void Driver::tap(Point point) {
  press(point);
  release();
}

void Driver::tap(std::string_view text) { tapSighting(findText(text), text); }
void Driver::tapPicture(std::string_view name) { tapSighting(findPicture(name), name); }

// Aims at the middle of the unclipped part, so a half-hidden label is still touched where it
// shows. A missing target is a non-fatal failure, after which the test goes on.
void Driver::tapSighting(const std::optional<Sighting>& sighting, std::string_view wanted) {
  if (sighting) return tap(sighting->where.center());
  std::string shown;
  for (const std::string& text : texts()) shown += " [" + text + "]";
  ADD_FAILURE() << "Cannot tap \"" << wanted << "\", which does not show. The texts that show:" << shown;
}

// Leaves the finger down for the caller to lift. In 5 frames from x = 0 to 100 it moves to 20, 40,
// 60 and 80, then to the exact end, free of rounding.
void Driver::slide(Point from, Point to, int frames) {
  press(from);
  for (int i = 1; i < frames; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
  moveTo(to);
}

void Driver::drag(Point from, Point to) {
  slide(from, to, 12);
  advance(0.2F);
  release();
}

void Driver::fling(Point from, Point to) {
  slide(from, to, 5);
  release();
}

void Driver::back() {
  stage().pressBack();
  frame();
}

// Takes no notice of the rectangle, so all() and find() also count nodes that are transparent or
// clipped away, unlike labels() and pictures().
std::vector<Node*> Driver::visibleNodes() const {
  std::vector<Node*> nodes;
  visitScene([&](Node& node, Rect) { nodes.push_back(&node); });
  return nodes;
}

std::vector<Sighting> Driver::labels() const {
  std::vector<Sighting> found;
  visitScene([&](Node& node, Rect where) {
    const auto* label = dynamic_cast<Label*>(&node);
    if (!label || where.empty() || trimmed(label->text()).empty()) return;
    found.push_back({std::string(trimmed(label->text())), where, &node});
  });
  return found;
}

std::vector<Sighting> Driver::pictures() const {
  std::vector<Sighting> found;
  visitScene([&](Node& node, Rect where) {
    if (const Texture* texture = textureOf(node); texture && !where.empty())
      found.push_back({texture->name(), where, &node});
  });
  return found;
}

std::vector<std::string> Driver::texts() const {
  std::vector<std::string> found;
  for (Sighting& label : labels()) found.push_back(std::move(label.what));
  return found;
}

bool Driver::seesPartOfText(std::string_view part) const {
  return std::ranges::any_of(texts(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

std::optional<Sighting> Driver::findText(std::string_view text) const { return topmost(labels(), trimmed(text)); }
std::optional<Sighting> Driver::findPicture(std::string_view name) const { return topmost(pictures(), name); }

std::vector<std::string> Driver::takeSounds() { return std::exchange(world_->services.sounds->started, {}); }

std::vector<std::string> Driver::logLines() const {
  const std::lock_guard lock(world_->services.logMutex);
  return world_->services.logLines;
}

Image Driver::render() {
  if (!world_->surface) world_->surface.emplace(world_->pixels);
  world_->surface->draw(stage());
  // A text whose scale has changed is sharp only in the second frame.
  if (stage().needsDrawing()) world_->surface->draw(stage());
  return world_->surface->image();
}

Color Driver::colorAt(Point point) {
  const Image image = render();
  const Point stretch = stage().stretch();
  // Canvas y runs upward and image rows downward: with a canvas 480 high stretched by 2, y = 470
  // is row 20. At y = 0 the row would be one past the last, which the clamp corrects.
  return image.at(std::clamp(static_cast<int>(point.x * stretch.x), 0, image.width - 1),
                  std::clamp(static_cast<int>((Canvas.height - point.y) * stretch.y), 0, image.height - 1));
}

void Driver::screenshot(std::string_view name) {
  const char* folder = std::getenv("PELVANO_SCREENSHOTS");
  if (!folder) return;
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(render().savePng(std::filesystem::path(folder) / (std::string(name) + ".png"))) << name;
}

}  // namespace support
