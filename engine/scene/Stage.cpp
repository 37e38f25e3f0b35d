/*
 * Owns the running scene, advances it and brings touches and the back key to its layers. Each step
 * moves the time on, changes the scene if one is waiting, runs posted tasks, advances busy nodes
 * and at last frees what nobody holds. Input goes to layers from front to back, against a list
 * taken beforehand; epochs tell whether a layer's entry in it still holds.
 */
#include "engine/Stage.h"

#include <algorithm>
#include <stdexcept>

#include "engine/MainThread.h"
#include "engine/render/Painter.h"
#include "engine/scene/Schedule.h"

namespace engine {
namespace {

Stage* current = nullptr;

// The exact reverse of the order in Node::paint, so the layer that is seen on top is asked first.
void visitTopmostFirst(Node& node, const std::function<void(Node&)>& visit) {
  const auto& children = node.children();
  auto child = children.rbegin();
  for (; child != children.rend() && (*child)->z() >= 0; ++child) visitTopmostFirst(**child, visit);
  visit(node);
  for (; child != children.rend(); ++child) visitTopmostFirst(**child, visit);
}

}  // namespace

Stage& stage() {
  if (!current) throw std::logic_error("There is no stage");
  return *current;
}

Stage::Stage(Size pixels) : stretch_(pixels.width / Canvas.width, pixels.height / Canvas.height) {
  if (current) throw std::logic_error("There is a stage already");
  current = this;
}

Stage::~Stage() {
  // The scene must leave while current is still set, since nodes reach the stage through stage()
  // as they go.
  replaceScene(nullptr);
  nextScene_ = nullptr;
  Counted::freeUnheld();
  for (const auto& node : busyNodes_) {
    // Nodes held elsewhere can outlive the stage; with the mark cleared, a later stage can list
    // them again.
    if (node) node->schedule_->listed = false;
  }
  current = nullptr;
}

void Stage::replaceScene(Handle<Node> scene) {
  if (scene_) {
    scene_->exit();
    scene_->cleanUp();
  }
  scene_ = std::move(scene);
  if (scene_) scene_->enter();
  invalidate();
}

void Stage::step(float seconds) {
  time_ += seconds;
  // Emptied before the change, so a scene that a hook asks for meanwhile is kept for the next
  // step.
  if (nextScene_) replaceScene(std::exchange(nextScene_, nullptr));
  runPostedTasks();
  advanceNodes(seconds);
  Counted::freeUnheld();
}

void Stage::advanceNodes(float seconds) {
  std::erase_if(busyNodes_, [](const Weak<Node>& node) {
    if (!node) return true;
    // Nodes that have left the scene or have nothing to do drop out here; Node::schedule lists
    // them again when needed.
    node->schedule_->listed = node->inScene() && !node->schedule_->idle();
    return !node->schedule_->listed;
  });

  // By index, since callbacks add to the list; nothing is freed before the frame ends.
  Schedule::beginFrame();
  // Nodes listed during this frame lie beyond the count and wait for the next one.
  const std::size_t count = busyNodes_.size();
  // All actions advance before any timer, so timer callbacks see the positions of this frame.
  for (std::size_t i = 0; i < count; ++i) busyNodes_[i]->schedule_->advanceActions(*busyNodes_[i], seconds);
  for (std::size_t i = 0; i < count; ++i) busyNodes_[i]->schedule_->advanceTimers(*busyNodes_[i], seconds);
}

float Stage::secondsUntilChange(float limit) const {
  for (const auto& node : busyNodes_) {
    if (node && node->inScene()) limit = node->schedule_->secondsUntilChange(limit);
  }
  return limit;
}

bool Stage::hasFrameTimer() const {
  return std::ranges::any_of(
      busyNodes_, [](const auto& node) { return node && node->inScene() && node->schedule_->hasFrameTimer(); });
}

std::vector<Stage::Listener> Stage::listeners(bool Layer::*enabled, std::uint32_t Layer::*epoch) const {
  std::vector<Listener> found;
  if (!scene_) return found;
  visitTopmostFirst(*scene_, [&](Node& node) {
    auto* layer = dynamic_cast<Layer*>(&node);
    if (layer && layer->*enabled) found.push_back({layer, layer->*epoch});
  });
  return found;
}

void Stage::touchDown(Point point) {
  // One touch is followed at a time; a second finger is ignored until the first lifts.
  if (touching_) return;
  touching_ = true;
  touch_ = {point, point, point};
  for (const auto& [layer, epoch] : listeners(&Layer::touchEnabled_, &Layer::touchEpoch_)) {
    // An earlier layer's handler may have changed this one since the list was made.
    if (layer->touchEpoch_ != epoch) continue;
    const bool claimed = layer->onTouchBegan(touch_);
    if (claimed && layer->touchEpoch_ == epoch) {
      layer->holdsTouch_ = true;
      claimants_.emplace_back(layer);
    } else if (claimed) {
      layer->onTouchLost();
    }
    // A blocking layer ends the search even if it did not take the touch; a swallowing one does so
    // just when it did.
    if (layer->blocksTouches_ || (claimed && layer->swallowsTouches_)) break;
  }
}

void Stage::touchMove(Point point) {
  if (!touching_ || point == touch_.location) return;
  touch_.previous = std::exchange(touch_.location, point);
  for (const auto& layer : claimants_) {
    if (layer && layer->holdsTouch_) layer->onTouchMoved(touch_);
  }
}

void Stage::touchUp(Point point) {
  if (!std::exchange(touching_, false)) return;
  touch_.previous = std::exchange(touch_.location, point);
  // The list and each mark are cleared before the handlers run, so a new touch can begin from a
  // clean state.
  for (const auto& layer : std::exchange(claimants_, {})) {
    if (layer && std::exchange(layer->holdsTouch_, false)) layer->onTouchEnded(touch_);
  }
}

void Stage::pressBack() {
  for (const auto& [layer, epoch] : listeners(&Layer::keysEnabled_, &Layer::keysEpoch_)) {
    if (layer->keysEpoch_ != epoch) continue;
    // Read before onBack, which may switch the layer off.
    const bool blocks = layer->blocksTouches_ && layer->touchEnabled_;
    layer->onBack();
    if (blocks) break;
  }
}

void Stage::draw(Painter& painter) {
  needsDrawing_ = false;
  painter.beginFrame();
  if (scene_) scene_->paint(painter, {}, Opaque);
}

}  // namespace engine
