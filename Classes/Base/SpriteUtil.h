#pragma once

#include "engine/Sprite.h"

namespace Util {

/// A node of twice the radius each way, anchored at its centre, that shows the sprite fitted and cut to a circle.
engine::Handle<engine::Node> createCircleImage(const engine::Handle<engine::Sprite>& sprite, float radius);

}  // namespace Util
