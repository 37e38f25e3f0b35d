#pragma once

#include "engine/Layer.h"

/// Shows the logo for a second, and then makes the controller, with the login screen in it, the running scene.
class Splash : public engine::Layer {
 public:
  Splash();
};
