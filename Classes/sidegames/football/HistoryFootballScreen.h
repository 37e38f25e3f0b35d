#pragma once

#include <string>
#include <vector>

#include "Base/SideScreen.h"
#include "sidegames/football/MatchModel.h"

/// One of the player's football bets, in the server's words.
struct HistoryFBModel {
  Teams teams;
  std::string headerText;
  std::string timeText;
  std::string betText;
  int state = 0;  ///< Waiting, won, drawn or lost, from 0.
};

/// Lists the player's football bets a page at a time. Dragging past the end replaces the page by the next.
class HistoryFootballScreen : public SideScreen {
 public:
  HistoryFootballScreen();

  void onGetListMatch(Message& message);

 private:
  void requestPage();
  void onScrollEnded();
  void onEnter() override;

  std::vector<HistoryFBModel> rows_;
  Handle<TableView> tableView_;
  int page_ = 0;  // the next to ask for
  bool isLoading_ = false;
  bool isLastPage_ = false;
};
