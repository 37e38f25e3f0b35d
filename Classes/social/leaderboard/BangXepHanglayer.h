#pragma once

#include <vector>

#include "Base/BaseLayer.h"
#include "controller/Entities.h"

class TopUserLayer;

/// The leaderboards: the richest players, the highest levels and the best of each card game, one list at a time.
class BangXepHanglayer : public BaseLayer {
 public:
  /// Shows one over `opener`, and asks for the richest players.
  static void open(BaseLayer& opener);

  BangXepHanglayer();

  /// The players with the highest level, or the most points in a game.
  void addTop(std::vector<Entity::Player> players);
  void addTopRich(std::vector<Entity::Player> players);
  /// The screen's loop opens the popup.
  void onDetailUser(Entity::Player player);

 private:
  void addMenu();
  void changeList(int index);
  void showHeader();
  void onEnter() override;
  void onBack() override;

  int selected_ = 0;
  Entity::Player keptPlayer_;
  Handle<Label> title_;
  Handle<Sprite> emblem_;
  Handle<Label> description_;
  Handle<TableView> menu_;
  Handle<TopUserLayer> rows_;
};
