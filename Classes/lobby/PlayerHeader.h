#pragma once

#include "Base/Avatar.h"
#include "Base/Elements.h"

/// The player's avatar, level, name and chips, at the bottom left of the lobby and of the room and table lists.
class PlayerHeader : public Node {
 public:
  static constexpr Point AvatarCentre{50, 50};
  static constexpr float AvatarScale = 0.75F;

  PlayerHeader();

  void refreshMoney();
  void reloadAvatar();

 private:
  void addLevelBadge(int level);
  void addChips(std::int64_t money);
  void addName(const std::string& name);

  Handle<Avatar> avatar_;
  Handle<Label> moneyLabel_;
};
