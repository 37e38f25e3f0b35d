#pragma once

#include <string>

#include "Base/Elements.h"

namespace Entity {
struct MainInfo;
}

/// A round picture from the web, centred on its position. The default avatar shows until it has come, and if it never
/// does. A reused list cell just calls `load` again.
class Avatar : public Node {
 public:
  /// The default avatar's own radius, at which the loaded picture is exactly as large as it.
  static constexpr float FullCut = 50;

  /// `cut` is the radius at which the loaded picture is cut, before it is scaled as the default avatar is.
  explicit Avatar(float radius, float cut = FullCut);

  void load(std::string address);
  /// The player's avatar, or social-network picture.
  void load(const Entity::MainInfo& player);
  /// Shows the default avatar again.
  void clear();

 private:
  float radius_;
  float cut_;
};
