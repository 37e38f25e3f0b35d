#pragma once

#include <string>
#include <vector>

#include "Base/SideScreen.h"

class Message;

/// Lists the player's lottery bets of one draw, by kind, with those that have won.
class HistoryXSScreen : public SideScreen {
 public:
  HistoryXSScreen();

  void onReceiverGetHistoryXs(Message& message);

  struct Block;

 private:
  void addHeadings(const std::string& heading);
  /// The first block lies at the bottom.
  void createScrollView(const std::vector<Block>& blocks);
  void onEnter() override;

  Handle<Node> table_;
  Handle<Label> emptyLabel_;
};
