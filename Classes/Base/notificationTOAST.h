#pragma once

#include "Base/Elements.h"

/// The loading overlay: a spinner in the middle of the screen. It takes no touches, and removes itself after a minute.
class notificationTOAST : public Layer {  // NOLINT(readability-identifier-naming)
 public:
  notificationTOAST();

 private:
  void turnQuarter();

  Handle<Sprite> spinner_;
};
