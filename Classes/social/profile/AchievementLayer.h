#pragma once

#include "Base/BaseLayer.h"
#include "controller/Entities.h"

/// A player's wins, losses, draws and games quit, in one row for each card game.
class AchievementLayer : public BaseLayer {
 public:
  /// `info` must outlive the list's time in the scene.
  explicit AchievementLayer(const Entity::MainInfo& info);
};
