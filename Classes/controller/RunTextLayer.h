#pragma once

#include <string>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

/// The notice line, which scrolls the controller's queued notices across the screen one after another and is hidden
/// while there are none.
class RunTextLayer final : public engine::Layer {
 public:
  RunTextLayer();

  /// Starts the text just beyond the right edge.
  void setLabelText(std::string text);
  void clearText() { label_->setText(""); }
  /// Runs the line until the queue is empty; called when a text was queued.
  void wake();

  /// A text is on its way. Clearing this makes the first queued one take its place.
  bool isRunning = false;

 private:
  void onEnter() override;
  void loop(float seconds);
  void place();

  engine::Handle<engine::Sprite> strip_;
  engine::Handle<engine::Label> label_;
};
