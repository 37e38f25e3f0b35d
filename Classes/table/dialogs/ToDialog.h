#pragma once

#include "table/dialogs/AmountDialog.h"
#include "table/dialogs/RaiseLadder.h"

/// The panel at a betting table's right edge that asks for a raise or a stake. The table shows it with `openDialog`.
class ToDialog : public AmountDialog {
 public:
  /// `maximum` is the most that the player may stake now. The amount handed over may still be above it, or 0.
  ToDialog(std::int64_t maximum, int tableMinimum, AmountHandler onOk);

 private:
  void addGauge();
  void addUprightSlider();

  void onEnter() override;
  void onSub() override;
  void onPlus() override;
  void valueChanged(std::int64_t value) override;
  void loop();

  std::int64_t level() const { return static_cast<std::int64_t>(slider_->value()); }
  void setLevel(std::int64_t level);
  void choose(RaiseLadder::Choice choice);
  void drawPoint(std::int64_t level);

  std::int64_t maximum_;
  RaiseLadder ladder_;
  Handle<engine::Slider> slider_;
  Handle<Label> floatingAmount_;  // shows from the start of a drag until the thumb has come to rest
  Handle<Sprite> upperColumn_;
  Handle<Sprite> lowerColumn_;
  Handle<Sprite> marker_;
};
