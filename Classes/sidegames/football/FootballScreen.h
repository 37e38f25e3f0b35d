#pragma once

#include <vector>

#include "Base/SideScreen.h"
#include "sidegames/football/MatchModel.h"

/// Lists the matches that the server offers. Pulling the list down reloads it.
class FootballScreen : public SideScreen {
 public:
  FootballScreen();

  void onGetListMatch(Message& message);

 private:
  void createTableLayer();
  void onScrollEnded();
  void onEnter() override;

  std::vector<MatchModel> matches_;
  Handle<engine::RefreshTableView> tableView_;
  Handle<Label> emptyLabel_;
  bool isLoading_ = false;  // only the first request counts
};
