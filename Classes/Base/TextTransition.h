#pragma once

#include <string>

#include "Base/Elements.h"

/// One line of text in a box of fixed width, placed by its lower-left corner. A text that does not fit can run through
/// the box like a ticker.
class TextTransition : public Layer {
 public:
  TextTransition(std::string text, float width);

  bool isScrolling = false;

  void setContent(std::string text) { label_->setText(std::move(text)); }

 protected:
  void onEnter() override;

 private:
  void loop(float seconds);

  Handle<Label> label_;
  float elapsed_ = 0;
};
