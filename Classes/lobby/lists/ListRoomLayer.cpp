/*
 * Shows a game's rooms and carries the player into one of them or back to the lobby. open puts the
 * list in the scene and asks for the rooms, and setRooms fills the strip. Touches and the back
 * button don't switch screens themselves: they leave a request with changeScreen, which loop takes
 * up at its next turn, ten times a second. The selection is an index into rooms_, so it must be
 * checked with hasSelection before use, as the rooms can be replaced at any time.
 */
#include "lobby/lists/ListRoomLayer.h"

#include <algorithm>

#include "Base/PicturePacks.h"
#include "controller/GameController.h"
#include "lobby/GameModel.h"
#include "network/wire/SendData.h"

namespace {

constexpr int BackToLobby = 1;
constexpr int EnterRoom = 5;
constexpr float LoopSeconds = 0.1F;
constexpr std::string_view EnteringTimer = "entering";
constexpr float EnteringSeconds = 0.2F;

/// One room of the strip. Three looks take turns.
class RoomCard : public TableCell {
 public:
  static constexpr Size CellSize{260, 170};

  RoomCard() {
    picture_ = add(sprite(picture::RoomGreen)).anchored(anchor::Bottom).at({130, 0}).scaled(0.7F).unstretched();
    name_ = add(label("", 19, color::Black)).unstretched();
    name_->setPosition({130, 55 * name_->scaleY()});
  }

  void show(const Room& room, bool selected) {
    constexpr Picture Normal[] = {picture::RoomGreen, picture::RoomBlue, picture::RoomPurple};
    constexpr Picture Selected[] = {picture::RoomGreenSelected, picture::RoomBlueSelected, picture::RoomPurpleSelected};
    // The looks repeat every three cards: index 4 gives 4 % 3 = 1, the blue one.
    const auto look = index() % std::ssize(Normal);
    picture_->setTexture(Util::getTexture(selected ? Selected[look] : Normal[look]));
    name_->setText("Phòng " + std::to_string(room.roomId));
  }

 private:
  Handle<Sprite> picture_;
  Handle<Label> name_;
};

BaseLayer* lobby() { return controller().childByTag<BaseLayer>(tag::Lobby); }

}  // namespace

void ListRoomLayer::open(GameId game) {
  auto& client = controller();
  // Set before the list is made, because the constructors read it for the icon and the title.
  client.gameid = game;
  client.roomScreen = make<ListRoomLayer>();
  client.current = client.roomScreen;
  client.screenId = ScreenId::RoomList;
  client.addLoading();
  client.add(client.roomScreen);
  if (lobby()) lobby()->setVisible(false);
  client.isJoinGame = true;
  SendData::onSendGameID(static_cast<int>(game));
}

std::shared_ptr<Room> ListRoomLayer::roomFor(int roomId) {
  const auto& list = controller().roomScreen;
  if (auto listed = list ? list->getRoomById(roomId) : nullptr) return listed;
  // This room has only its id filled in, and it is not added to the list.
  auto room = std::make_shared<Room>();
  room->roomId = roomId;
  return room;
}

ListRoomLayer::ListRoomLayer() : ListScreen(385) {
  add(sprite(gameIcon(controller().gameid))).anchored(anchor::Bottom).at({404, 395}).scaled(0.598726F).unstretched();

  // Both functions read rooms_ when the table asks, so new rooms need only a redraw.
  const auto cards = TableSource::of<RoomCard>(
      RoomCard::CellSize, [this] { return rooms_.size(); },
      [this](RoomCard& card, int index) { card.show(*rooms_[index], index == selectedIndex_); });
  roomTable_ = addControl(make<TableView>(Size{780, 170}, cards, engine::Direction::Horizontal)).at({10, 155});
  roomTable_->cellTouched = [this](TableCell& cell) { tableCellTouched(cell.index()); };
}

void ListRoomLayer::setRooms(std::vector<Room> rooms) {
  rooms_.clear();
  // Each list gets new Room objects. One that the controller still holds as currentRoom lives on,
  // apart from the list.
  for (auto& room : rooms) rooms_.push_back(std::make_shared<Room>(std::move(room)));
  update();
}

std::shared_ptr<Room> ListRoomLayer::getRoomById(int roomId) const {
  const auto found = std::ranges::find(rooms_, roomId, &Room::roomId);
  return found == rooms_.end() ? nullptr : *found;
}

void ListRoomLayer::update() {
  roomTable_->reloadInPlace();
  // The strip may have become shorter since the offset was saved, hence the clamp.
  if (returned) roomTable_->setOffset(roomTable_->clampOffset(savedOffset_));
}

void ListRoomLayer::onEnter() {
  ListScreen::onEnter();
  // A seat that came during the delay has taken the list out of the scene before the delay could end.
  endEnteringDelay();
  if (returned) update();
  every("loop", LoopSeconds, [this] { loop(); });
}

void ListRoomLayer::onBack() {
  playClick();
  if (lobby()) lobby()->setVisible(true);
  SendData::onExitRoom();
  SendData::onLeftGame();
  controller().forgetJoinRequests();
  endEnteringDelay();
  changeScreen(BackToLobby);
}

void ListRoomLayer::onUPDATEClicked() {
  controller().addLoading();
  SendData::onUpdateWaitting();
}

void ListRoomLayer::loop() {
  refreshHeader();
  const auto request = takePending();
  if (request == BackToLobby) returnToLobby();
  // The rooms may have changed between the touch and this turn, so the selection is checked again.
  if (request == EnterRoom && hasSelection()) enterSelectedRoom();
}

// With nothing selected, a touch on card 2 changes the index from -1 to 2 and only redraws. A
// second touch finds 2 already there, locks the strip and enters after 0.2 seconds. If the room
// was already asked for, a touch on it just clears entered, and it takes one more to ask again.
void ListRoomLayer::tableCellTouched(int index) {
  playClick();
  // Touches during the delay are dropped, so the selection can't move before goToRoom uses it.
  if (hasTimer(EnteringTimer)) return;
  controller().directJoin = false;

  const bool wasEntered = std::exchange(entered, false);
  if (std::exchange(selectedIndex_, index) != index) return roomTable_->refill();
  if (wasEntered) return;
  roomTable_->setTouchEnabled(false);
  after(EnteringTimer, EnteringSeconds, [this] { goToRoom(); });
}

void ListRoomLayer::goToRoom() {
  // Comes before the check, so that the controls are updated even when the selection is no longer
  // valid.
  endEnteringDelay();
  if (!hasSelection()) return;
  controller().selectedRoomIndex = selectedIndex_;
  changeScreen(EnterRoom);
  entered = true;
}

void ListRoomLayer::endEnteringDelay() {
  cancelTimer(EnteringTimer);
  updateControls();
}

bool ListRoomLayer::hasSelection() const { return selectedIndex_ >= 0 && selectedIndex_ < std::ssize(rooms_); }

// The caller must have checked the selection. The offset is saved here for update to restore, and
// the controller's state is set before the join request goes out.
void ListRoomLayer::enterSelectedRoom() {
  auto& client = controller();
  savedOffset_ = roomTable_->offset();
  client.freshTableList = true;
  client.screenId = ScreenId::TableList;
  client.currentRoom = rooms_[selectedIndex_];
  client.addLoading();
  client.isJoinRoom = true;
  SendData::onJoinRoom(client.player.getNick(), client.currentRoom->roomId);
}

void ListRoomLayer::returnToLobby() {
  auto& client = controller();
  client.current = lobby();
  if (lobby()) lobby()->enableControl();
  client.screenId = ScreenId::Lobby;
  client.isXUpdateMoneyPlayer = true;
  removeFromParent();
  client.currentRoom = nullptr;
  // Cleared last, after the final call on this list; loop then looks only at its local request.
  client.roomScreen = nullptr;
}
