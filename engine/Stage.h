#pragma once

#include <vector>

#include "engine/Layer.h"

namespace engine {

class Painter;

/// Runs one scene: it passes time and input to the scene's nodes and has them drawn. It knows of no window, so a test
/// can step it. One stage exists at a time, and `stage()` gives it. Main thread only.
class Stage {
 public:
  /// `pixels` is the size of the surface that the canvas is stretched over.
  explicit Stage(Size pixels = Canvas);
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  /// The root of the tree, or null before the first frame.
  Node* scene() const { return scene_; }
  /// Any node can be a scene. It replaces the running one at the next frame.
  void show(Handle<Node> scene) { nextScene_ = std::move(scene); }

  /// Pixels for each point, across and up.
  Point stretch() const { return stretch_; }
  /// The seconds stepped so far.
  double time() const { return time_; }
  /// Asks whoever runs the frame loop to end the program.
  void quit() { quitting_ = true; }
  bool quitting() const { return quitting_; }

  // For whoever runs the frame loop.

  /// One frame: the change of scene, tasks from other threads, actions, timers, and the freeing of nodes.
  void step(float seconds);
  /// How long the actions and the timers with an interval leave the scene as it is; at most `limit`.
  float secondsUntilChange(float limit) const;
  /// Whether a timer is called in each frame, where it may change something at any time.
  bool hasFrameTimer() const;
  /// In canvas coordinates.
  void touchDown(Point point);
  void touchMove(Point point);
  void touchUp(Point point);
  void pressBack();
  /// Whether something that shows has changed since the last `draw`.
  bool needsDrawing() const { return needsDrawing_; }
  void invalidate() { needsDrawing_ = true; }
  void draw(Painter& painter);

 private:
  friend class Node;

  struct Listener {
    Handle<Layer> layer;
    std::uint32_t epoch;
  };

  void replaceScene(Handle<Node> scene);
  void advanceNodes(float seconds);
  std::vector<Listener> listeners(bool Layer::*enabled, std::uint32_t Layer::*epoch) const;

  Point stretch_;
  Handle<Node> scene_;
  Handle<Node> nextScene_;
  std::vector<Weak<Node>> busyNodes_;  // those in the scene with actions or timers
  std::vector<Weak<Layer>> claimants_;
  Touch touch_;
  bool touching_ = false;
  bool needsDrawing_ = true;
  bool quitting_ = false;
  double time_ = 0;
};

Stage& stage();

}  // namespace engine
