#pragma once

#include <vector>

#include "Base/Elements.h"
#include "controller/Entities.h"

/// The players of one leaderboard, best first. A tap on the selected row asks for that player's profile.
class TopUserLayer : public TableView {
 public:
  /// What the players are ranked by. The points of one game are kept in a player's level field.
  enum class Value { Money, Level };

  TopUserLayer();

  /// The selection keeps its rank.
  void setPlayers(std::vector<Entity::Player> players, Value value);

 private:
  static TableSource rowsOf(const TopUserLayer* list);
  void onRowTouched(int index);

  std::vector<Entity::Player> players_;
  Value value_ = Value::Money;
  int selected_ = 0;
};
