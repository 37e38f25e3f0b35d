#pragma once

#include "Base/Avatar.h"
#include "Base/Elements.h"

/// The player's avatar, level, name and chips, which lie at the bottom left of the screen unless it is moved.
class PlayerHeader : public Node {
 public:
  static constexpr Point AvatarCentre{50, 50};
  static constexpr float AvatarScale = 0.75F;

  explicit PlayerHeader(float nameWidth = 193);

  void refreshMoney();
  void reloadAvatar();

 private:
  void addLevelBadge(int level);
  void addChips(std::int64_t money);
  void addName(const std::string& name, float width);

  Handle<Avatar> avatar_;
  Handle<Label> moneyLabel_;
};
