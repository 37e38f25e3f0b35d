#pragma once

#include <string>
#include <vector>

#include "controller/Room.h"
#include "lobby/lists/ListScreen.h"

/// The tables of the entered room, as a grid. One touch selects a table and a second joins it.
class ListTableLayer : public ListScreen {
 public:
  ListTableLayer();

  /// The selected table has been asked for, so the next touch on it only clears this. A refusal clears it too.
  bool joined = false;

  /// Shows the tables of the current room. The grid stays where it is, unless the controller asks for a fresh list.
  void update(bool newList);

 private:
  void onEnter() override;
  void onExit() override;
  void onBack() override;
  void onUPDATEClicked() override;

  void loop(float seconds);
  void tableCellTouched(int index);
  void onDatMatKhauClicked(int tableId);
  void onDatMatKhauOk(int tableId, const std::string& password);
  void onChangeToScreenPlay(int tableId, const std::string& password);
  void returnToRoomList();

  std::vector<Table> tables_;
  Handle<TableView> tableView_;
  Weak<BaseDialog> passwordDialog_;
  int selectedIndex_ = 0;
  float pendingTime_ = 0;
};
