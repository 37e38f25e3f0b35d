#pragma once

#include <memory>
#include <vector>

#include "controller/GameId.h"
#include "controller/Room.h"
#include "lobby/lists/ListScreen.h"

/// The rooms of the chosen game, as a strip of cards. One touch selects a card and a second enters its room.
class ListRoomLayer : public ListScreen {
 public:
  /// Shows the room list of a game in front of the lobby, which it hides, and asks the server for the rooms.
  static void open(GameId game);
  /// The listed room with that id. An id that is not listed gets a room of its own, so that a join can go on.
  static std::shared_ptr<Room> roomFor(int roomId);

  ListRoomLayer();

  /// The selected room has been asked for, and the server has said nothing since.
  bool entered = false;

  void setRooms(std::vector<Room> rooms);
  /// The first room with that id, or null.
  std::shared_ptr<Room> getRoomById(int roomId) const;
  /// Draws the rooms again.
  void update();

 private:
  static constexpr int NoSelection = -1;

  void onEnter() override;
  void onBack() override;
  void onUPDATEClicked() override;

  void loop();
  void tableCellTouched(int index);
  void goToRoom();
  void endEnteringDelay();
  bool hasSelection() const;
  void enterSelectedRoom();
  void returnToLobby();

  std::vector<std::shared_ptr<Room>> rooms_;
  Handle<TableView> roomTable_;
  Point savedOffset_;  // of the strip, when the last room was entered
  int selectedIndex_ = NoSelection;
};
