/*
 * Turns the server's lobby messages into the room list and the table list, and moves the player
 * between the two. The handlers of list messages first compare screenId and flags such as
 * isJoinGame and isJoinRoom with what they expect, and drop a message that no longer fits the
 * screen. Rows then go into roomScreen or into currentRoom->tables, and the screens are told to
 * update from there. While directJoin is set, table rows are stored but the list is not brought to
 * the front, because the player is on his way to a seat.
 */
#include "controller/GameController.h"
#include "controller/Room.h"
#include "controller/Routes.h"
#include "engine/Log.h"
#include "lobby/lists/ListRoomLayer.h"
#include "lobby/lists/ListTableLayer.h"
#include "network/wire/MyIO.h"
#include "network/wire/SendData.h"

namespace Controller {
namespace {

constexpr float FirstFillSeconds = 0.1F;

Room readRoom(Message& message) {
  Room room;
  room.setName(MyIO::readString(&message));
  room.roomId = MyIO::readByte(&message);
  room.rowInt = MyIO::readInt(&message);
  // Read only to get past it; without this the two bytes and both counters below would be taken
  // from the wrong place.
  MyIO::readShort(&message);
  room.rowByte1 = MyIO::readByte(&message);
  room.rowByte2 = MyIO::readByte(&message);
  room.count1 = MyIO::readInt(&message);
  room.count2 = MyIO::readInt(&message);
  return room;
}

struct RoomCounters {
  int roomId;
  int count1;
  int count2;
  int updateByte;
};

RoomCounters readRoomCounters(Message* message) {
  // Braces evaluate their reads from left to right, so this follows the wire. As arguments in
  // parentheses the reads could run in any order.
  return {MyIO::readByte(message), MyIO::readShort(message), MyIO::readShort(message), MyIO::readByte(message)};
}

/// The rows of a room's first list have a number of their own before the bet; those of a refresh have none.
enum class TableRows { FirstList, Refresh };

std::vector<Table> readTables(Message& message, int count, TableRows form) {
  int position = 0;
  return readList(message, count, [&](Message* row) {
    Table table;
    table.tableId = MyIO::readShort(row);
    table.valueA = MyIO::readByte(row);
    table.playerCount = MyIO::readByte(row);
    table.locked = MyIO::readByte(row) > 0;
    table.number = MyIO::readInt(row);
    // A refresh row has a single number that serves as both: 500 gives number 500 and bet 500. A
    // first-list row with 7 and then 500 gives number 7 and bet 500. The wrong form would shift
    // the rest of the message by four bytes.
    table.bet = form == TableRows::FirstList ? MyIO::readInt(row) : table.number;
    table.markFlag = MyIO::readBoolean(row);
    table.numberText = std::to_string(++position);
    return table;
  });
}

/// Puts the table list in front, and drops the texts and invitations that waited. True when the list had to be made.
bool showTableList(GameController& client) {
  client.invitationQueue.clear();
  client.textQueue.clear();
  client.removeLoading();
  client.screenId = ScreenId::TableList;
  // The list is in front already, so the caller can update it at once.
  if (client.tableScreen && client.tableScreen->inScene()) return false;

  client.remove(client.roomScreen);
  // Must be asked before the list is made, since afterwards the pointer is set in both cases. A
  // list that exists but is out of the scene is added again and does not count as new.
  const bool isNew = !client.tableScreen;
  if (isNew) client.tableScreen = make<ListTableLayer>();
  client.current = client.add(client.tableScreen);
  return isNew;
}

}  // namespace

void GameController::routeLobby(Routes& routes) {
  routes.on(Command::ListRoom, &GameController::onListRoom);
  routes.on(Command::JoinRoom, [this](Message& message) {
    const int count = MyIO::readShort(&message);
    // These two values stand where the row count would be and mean a refusal. The count has been
    // consumed by now, so onListTable gets it as an argument.
    const bool refused = count == -1 || count == -2;
    refused ? onJoinRoomFail() : onListTable(count, message);
  });
  routes.on(Command::UpdateWaiting, &GameController::onUpdateWaittingRoom);
  routes.on(Command::UpdateRoom, &GameController::onUpdateRoom);
  routes.on(SubCommand::PlayNow, &GameController::onRandomSuccess);

  routes.on(Command::OwnMoney, &GameController::onMoneyMe);
  routes.on(Command::OwnAvatar, &GameController::onAvatarMe);
  routes.on(Command::UnreadMail, &GameController::onUnReadMessage);
  routes.on(Command::ExchangeRates, &GameController::onGetTLNapXu);
  routes.on(Command::SmsList, &GameController::onInfoSMS);
}

void GameController::onListRoom(Message& message) {
  if (screenId != ScreenId::RoomList || !isJoinGame || !roomScreen) return;

  roomScreen->setRooms(readList(message, MyIO::readByte(&message), readRoom));
  removeLoadingPending = true;
  engine::log("Room list shown");
}

void GameController::onJoinRoomFail() {
  removeLoadingPending = true;
  // The room list took the table list's number when it asked, and would drop its own refreshes under that.
  if (screenId != ScreenId::TableList || !roomScreen || !roomScreen->inScene()) return;
  screenId = ScreenId::RoomList;
  // From now on onListTable and onUpdateRoom ignore tables of the room that was refused.
  isJoinRoom = false;
}

void GameController::onListTable(int count, Message& message) {
  if (screenId == ScreenId::Table || screenId == ScreenId::RoomList || !isJoinRoom || !currentRoom) return;

  MyIO::readByte(&message);
  currentRoom->tables = readTables(message, count, TableRows::FirstList);
  // Ends the room list's turn: onListRoom and onUpdateWaittingRoom drop their messages once this
  // is false.
  isJoinGame = false;
  screenId = ScreenId::TableList;
  // With a seat on its way the rows are only kept. The list comes forward later if the player
  // needs it.
  if (!directJoin) onUIListTable();
}

void GameController::onUIListTable() {
  if (!showTableList(*this)) return tableScreen->update(false);
  // A list that was just made gets its first rows a tenth of a second later, while an existing one
  // is updated at once. The room is captured because currentRoom may point to another one when the
  // timer fires.
  tableScreen->after("firstFill", FirstFillSeconds, [list = tableScreen.get(), room = currentRoom] {
    list->update(true);
    engine::log("Table list shown: room ", room->roomId, ", ", room->tables.size(), " tables");
  });
}

void GameController::onUpdateWaittingRoom(Message& message) {
  if (screenId == ScreenId::Table || screenId == ScreenId::TableList || !roomScreen || !isJoinGame) return;

  const auto rows = readList(message, MyIO::readByte(&message), readRoomCounters);
  screenId = ScreenId::RoomList;
  for (const auto& row : rows) {
    const auto room = roomScreen->getRoomById(row.roomId);
    // Counters of a room that the list does not hold are skipped; the other rows still count.
    if (!room) continue;
    room->count1 = row.count1;
    room->count2 = row.count2;
    room->updateByte = row.updateByte;
  }
  roomScreen->update();
}

void GameController::onUpdateRoom(Message& message) {
  if (screenId == ScreenId::Table || screenId == ScreenId::Login || !isJoinRoom || !currentRoom) return;

  const auto name = MyIO::readString(&message);
  auto tables = readTables(message, MyIO::readShort(&message), TableRows::Refresh);
  // Has to look at the old rows, so it stands before they are replaced.
  if (currentRoom->tables.empty()) freshTableList = true;
  currentRoom->setName(name);
  currentRoom->tables = std::move(tables);
  if (!directJoin) onUIUpdateTable();
}

// Also the way back from a table: onUserExitTable sets isJoinRoom first, because playGame has
// cleared it and this would return at once. The table is closed before the list is shown, so that
// both are never up together.
void GameController::onUIUpdateTable() {
  if (!isJoinRoom) return;
  closeTable();
  const bool isNew = showTableList(*this);
  tableScreen->update(isNew);
}

void GameController::onRandomSuccess(Message& message) {
  if (!MyIO::readBoolean(&message)) {
    isSendJoinTable = false;
    return;
  }
  const int roomId = MyIO::readInt(&message);
  Table table;
  table.tableId = MyIO::readInt(&message);
  table.bet = table.number = static_cast<int>(MyIO::readLong(&message));
  table.playerCount = 2;
  table.numberText = std::to_string(table.tableId);

  isSendJoinTable = false;
  const bool onAList = screenId == ScreenId::RoomList || screenId == ScreenId::TableList;
  // The player has moved on since he asked, but the server has a table for him, so he is taken out
  // of that one by its id.
  if (!onAList || !isPlayGame) return SendData::onOutTable(table.tableId);

  // The join reply does not name its table; onJoinTableSuccess takes the id from here.
  tableId = table.tableId;
  currentRoom = ListRoomLayer::roomFor(roomId);
  currentRoom->currentTable = std::move(table);
  freshTableList = directJoin = true;
}

}  // namespace Controller
