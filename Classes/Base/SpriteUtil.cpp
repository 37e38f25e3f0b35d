#include "Base/SpriteUtil.h"

#include <algorithm>

namespace Util {

engine::Handle<engine::Node> createCircleImage(const engine::Handle<engine::Sprite>& sprite, float radius) {
  constexpr float Overscan = 0.1F;  // keeps the picture's own edge out of the circle
  const float diameter = 2 * radius;
  // The floor of 1 avoids division by zero. At radius 50 a 200 by 200 sprite gets scale 0.6, and a
  // cut of 83.3 in its own units, which shows as 50.
  const float scale = diameter / std::max({sprite->width(), sprite->height(), 1.0F}) + Overscan;
  sprite->cutToCircle(radius / scale);

  auto circle = engine::make<engine::Node>().sized({diameter, diameter}).anchored(engine::anchor::Center);
  circle->add(sprite).at({radius, radius}).scaled(scale);
  return circle;
}

}  // namespace Util
