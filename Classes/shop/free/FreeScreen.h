#pragma once

#include <string>
#include <vector>

#include "Base/SideScreen.h"
#include "shop/free/FreeModel.h"

class Message;

/// Lists the ways to earn chips without paying. An offered app pays on the second visit: the first tap opens its link,
/// and a later one, once it is installed, claims the reward.
class FreeScreen : public SideScreen {
 public:
  FreeScreen();

  /// Appends the server's apps to the list.
  void onGetListFreeCoin(Message& message);
  /// The claim has been answered, one way or the other.
  void onReceiverAddFree() { claimPending_ = false; }

 private:
  void createTableLayer();
  void showRows();
  void onNextClick();
  void onRowTouched(const FreeModel& row);
  void onInstallTouched(const FreeModel& app);
  void claim(const FreeModel& app);
  void onEnter() override;

  std::vector<FreeModel> rows_;
  Handle<TableView> tableView_;
  Handle<RectButton> nextButton_;
  std::string confirmText_;
  bool claimPending_ = false;
};
