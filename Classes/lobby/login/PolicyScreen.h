#pragma once

#include "Base/BaseLayer.h"

/// The privacy policy. It also opens from the stand-alone game, where there is no controller.
class PolicyScreen : public BaseLayer {
 public:
  static constexpr const char* Title = "Privacy Policy";

  /// The red line under a link to this screen, placed in the link's parent.
  static Handle<ColorLayer> underline(const Node& link);

  /// `hiddenScreen` shows again when this one closes.
  explicit PolicyScreen(Node* hiddenScreen);

 private:
  void finish();
  void onBack() override { finish(); }

  Weak<Node> hiddenScreen_;
};
