/*
 * Shows the tables of the current room as a grid and turns touches into a selection, a join
 * request or, for a locked table, a password question first. update() copies the controller's
 * tables into tables_, and the grid's source reads that copy and selectedIndex_ when it fills a
 * TableTile. Joins, with or without a password, go out through onChangeToScreenPlay(). Leaving is
 * delayed: onBack() asks for the change of screen, and loop() carries it out in returnToRoomList()
 * once the request has been pending long enough.
 */
#include "lobby/lists/ListTableLayer.h"

#include <algorithm>
#include <array>

#include "Base/MultiColumnTableView.h"
#include "Base/TextUtil.h"
#include "controller/GameController.h"
#include "lobby/lists/DatMatKhauDialog.h"
#include "lobby/lists/ListRoomLayer.h"
#include "network/wire/SendData.h"

namespace {

constexpr int BackToRoomList = 3;
constexpr float LoopSeconds = 1;
constexpr float RequestWaitSeconds = 1;

/// One table of the grid: its number, its bet, who sits at it, and its lock.
class TableTile : public TableCell {
 public:
  static constexpr Size CellSize{162, 100};

  TableTile() {
    constexpr Point Middle{81, 50};
    constexpr Point SeatPlaces[] = {{35, 51}, {80, 78}, {127, 52}, {80, 24}};
    constexpr Color NumberColor{250, 250, 250};
    constexpr Color BetColor{254, 174, 2};

    add(sprite(picture::ListTableNumberPlate)).at({35, 83}).unstretched();
    frame_ = add(sprite(picture::ListTable)).at(Middle).scaled(0.7F);
    selectedFrame_ = add(sprite(picture::ListTableSelected)).at(Middle).scaled(0.7F);
    number_ = add(label("", 12, NumberColor)).at({34, 83.5});
    // The seats share one picture, turned by 0, 90, 180 and 270 degrees for seats 0 to 3.
    for (int seat = 0; seat < std::ssize(seats_); ++seat) {
      seats_[seat] = add(sprite(picture::ListTableSeat)).at(SeatPlaces[seat]).rotated(90 * static_cast<float>(seat));
    }
    bet_ = add(label("", 16, BetColor)).at({81, 51});
    lock_ = add(sprite(picture::ListTableLock)).at({81, 38});
    lockCover_ = add(sprite(picture::ListTableShade)).at(Middle).scaled(0.7F);
    mark_ = add(sprite(picture::ListTableStar)).at({127, 83});
  }

  // Sets each changing part both ways, because a tile can be shown again with other data, as when
  // the selection moves away from it.
  void show(const Table& table, bool selected) {
    frame_->setVisible(!selected);
    selectedFrame_->setVisible(selected);
    number_->setText(table.numberText);
    // Seats fill in index order: a playerCount of 2 shows seats 0 and 1 and hides 2 and 3.
    for (int seat = 0; seat < std::ssize(seats_); ++seat) seats_[seat]->setVisible(seat < table.playerCount);
    bet_->setText(Util::convertMoneyToString(table.bet));
    lock_->setVisible(table.locked);
    lockCover_->setVisible(table.locked);
    mark_->setVisible(table.markFlag);
  }

 private:
  Handle<Sprite> frame_;
  Handle<Sprite> selectedFrame_;
  Handle<Label> number_;
  std::array<Handle<Sprite>, 4> seats_;
  Handle<Label> bet_;
  Handle<Sprite> lock_;
  Handle<Sprite> lockCover_;
  Handle<Sprite> mark_;
};

}  // namespace

ListTableLayer::ListTableLayer() : ListScreen(442) {
  setTag(tag::TableList);
  // The lambdas read the members at each call, so a change to tables_ or selectedIndex_ needs a
  // reload or refill to show.
  const auto tiles = TableSource::of<TableTile>(
      TableTile::CellSize, [this] { return tables_.size(); },
      [this](TableTile& tile, int index) { tile.show(tables_[index], index == selectedIndex_); });
  tableView_ = addControl(make<MultiColumnTableView>(Size{648, 300}, tiles)).at({76, 90});
  tableView_->cellTouched = [this](TableCell& cell) { tableCellTouched(cell.index()); };
}

void ListTableLayer::update(bool newList) {
  auto& client = controller();
  // This is all that newList decides; how the grid reloads rests on freshTableList.
  if (!newList) restartPlayNowAnimation();
  // Replaced before the reload, which reads it through the source. Without a current room the grid
  // becomes empty.
  tables_ = client.currentRoom ? client.currentRoom->tables : std::vector<Table>();
  // Reading the flag also clears it, so one fresh list causes one full reload.
  if (std::exchange(client.freshTableList, false)) {
    tableView_->reload();
  } else {
    tableView_->reloadInPlace();
  }
}

void ListTableLayer::onEnter() {
  ListScreen::onEnter();
  every("loop", LoopSeconds, [this](float seconds) { loop(seconds); });
}

// Neither the question nor a Back that a seat has overtaken means anything when the list comes back.
void ListTableLayer::onExit() {
  if (passwordDialog_) passwordDialog_->close();
  pending = false;
  pendingTime_ = 0;
}

void ListTableLayer::onBack() {
  playClick();
  changeScreen(BackToRoomList);
}

void ListTableLayer::onUPDATEClicked() {
  controller().addLoading();
  SendData::onUpdateRoom();
}

void ListTableLayer::loop(float seconds) {
  refreshHeader();
  if (!pending) return;
  pendingTime_ += seconds;
  // The time test comes first, so the pending request is not taken before more than 1 second has
  // built up.
  if (pendingTime_ > RequestWaitSeconds && takePending() == BackToRoomList) returnToRoomList();
}

void ListTableLayer::tableCellTouched(int index) {
  playClick();
  const bool wasJoined = std::exchange(joined, false);
  // With table 0 selected, a touch on 4 stores 4 and only redraws; a second touch on 4 finds it
  // stored and goes on to join.
  if (std::exchange(selectedIndex_, index) != index) return tableView_->refill();
  if (wasJoined) return;

  const Table& table = tables_[index];
  // joined stays false here, so if the dialog is dismissed, the next touch on the table asks
  // again.
  if (table.locked) return onDatMatKhauClicked(table.tableId);
  joined = true;
  onChangeToScreenPlay(table.tableId, "");
}

// The handler is bound to the table's id, not its index, since an index can name another table
// after a refresh.
void ListTableLayer::onDatMatKhauClicked(int tableId) {
  const auto dialog =
      make<DatMatKhauDialog>("NHẬP MẬT KHẨU", "Nhập mật khẩu", handler(this, &ListTableLayer::onDatMatKhauOk, tableId));
  passwordDialog_ = dialog;
  openPopup(dialog, z::ScreenDialog);
}

void ListTableLayer::onDatMatKhauOk(int tableId, const std::string& password) {
  // A refresh may have moved the table, or removed it, while the player typed.
  if (std::ranges::count(tables_, tableId, &Table::tableId) > 0) onChangeToScreenPlay(tableId, password);
}

void ListTableLayer::onChangeToScreenPlay(int tableId, const std::string& password) {
  auto& client = controller();
  // The room is tested first, so beginJoin() is not called without one; the room's id is also
  // needed for the request below.
  if (!client.currentRoom || !beginJoin()) return;
  client.tableId = tableId;
  SendData::onJoinTable(client.player.getNick(), client.currentRoom->roomId, tableId, password);
}

void ListTableLayer::returnToRoomList() {
  auto& client = controller();
  client.isJoinGame = true;
  client.isPlayGame = client.isJoinRoom = false;
  client.screenId = ScreenId::RoomList;
  SendData::onUpdateWaitting();
  SendData::onExitRoom();
  removeFromParent();
  // From here on only the local reference is used, because dropping this handle may end the life
  // of the screen.
  client.tableScreen = nullptr;

  if (!client.roomScreen) return client.logOut();
  client.roomScreen->returned = true;
  client.current = client.add(client.roomScreen);
}
