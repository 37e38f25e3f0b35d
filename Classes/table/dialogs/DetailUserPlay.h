#pragma once

#include "Base/BaseDialog.h"
#include "controller/Entities.h"
#include "controller/SessionValue.h"

/// Shows a player at the table with his results in each game, and offers to add him as a friend.
class DetailUserPlay : public BaseDialog {
 public:
  /// A player's details have been asked for, or are showing.
  static inline SessionValue<bool> isShow;

  explicit DetailUserPlay(Entity::MainInfo player);

 private:
  void addProfile();
  void addStatistics();
  void onAddFriend();
  void onExit() override;

  Entity::MainInfo player_;
};
