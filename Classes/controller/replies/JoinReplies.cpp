// Sitting down at a table, the others' coming and going, and the end of a table.

#include <algorithm>

#include "controller/GameController.h"
#include "engine/Log.h"
#include "games/GameTables.h"
#include "lobby/lists/ListRoomLayer.h"
#include "lobby/lists/ListTableLayer.h"
#include "network/wire/MyIO.h"
#include "network/wire/SendData.h"
#include "table/dialogs/DetailUserPlay.h"

namespace Controller {
namespace {

/// Asks the server to take the player out of whichever table it has put him at.
constexpr int AnyTable = -1;

struct JoinReply {
  TableSetup setup;
  std::string masterNick;
  std::vector<SeatRecord> players;
  bool solo = false;
};

/// A record of the join reply says whether the player waits; that of an arrival does not.
enum class RecordForm { Seated, Arriving };

SeatRecord readSeatRecord(Message& message, RecordForm form) {
  SeatRecord record;
  record.nick = MyIO::readString(&message);
  record.serverSeat = static_cast<std::uint8_t>(MyIO::readByte(&message));
  record.money = MyIO::readLong(&message);
  record.avatarId = MyIO::readShort(&message);
  MyIO::readByte(&message);  // the avatar's group
  record.level = MyIO::readInt(&message);
  if (form == RecordForm::Seated) record.waiting = MyIO::readBoolean(&message);
  record.displayName = MyIO::readString(&message);
  record.socialLogin = MyIO::readInt(&message) == 1;
  return record;
}

/// "Phòng 3 - Bàn 12" gives "Bàn12".
std::string tableNameIn(std::string title) {
  if (const auto dash = title.find('-'); dash != std::string::npos) title.erase(0, dash + 1);
  std::erase(title, ' ');
  return title;
}

JoinReply readJoinReply(Message& message) {
  JoinReply reply;
  reply.setup.minBet = MyIO::readInt(&message);
  reply.setup.tableBet = MyIO::readInt(&message);
  reply.setup.name = tableNameIn(MyIO::readString(&message));
  reply.masterNick = MyIO::readString(&message);
  reply.players = readList(message, MyIO::readByte(&message),
                           [](Message& rest) { return readSeatRecord(rest, RecordForm::Seated); });
  reply.solo = MyIO::readBoolean(&message);
  std::erase_if(reply.players, [](const SeatRecord& record) { return !seat::isValid(record.serverSeat); });
  return reply;
}

/// Seats somebody else, unless the record would take the own player's place.
void seatGuest(PlayLayer& table, SeatRecord record) {
  const UserChart& own = *table.ownSeat();
  if (!seat::isValid(record.serverSeat) || record.serverSeat == own.serverSeat || record.nick == own.nick) return;
  record.viewSeat = seat::viewSeatOf(record.serverSeat, own.serverSeat);
  table.addUser(record);
}

void seatPlayers(PlayLayer& table, const JoinReply& reply, SeatRecord own, const Entity::MainInfo& profile) {
  own.master = own.nick == reply.masterNick;
  own.avatarId = profile.avatarId;
  table.onSolo(reply.solo);
  table.addUser(own);
  for (const SeatRecord& record : reply.players) seatGuest(table, record);
  table.onChangeMaster(reply.masterNick);
  table.ownSeat()->money = profile.money;
}

}  // namespace

void GameController::onJoinTableSuccess(Message& message) {
  engine::log("--------onJoinTableSuccess-------");
  isSendJoinTable = false;
  const bool awaited = isPlayGame && (screenId == ScreenId::RoomList || screenId == ScreenId::TableList);
  if (!awaited) return SendData::onOutTable(AnyTable);

  JoinReply reply = readJoinReply(message);
  reply.setup.tableId = tableId;
  const auto own = std::find_if(reply.players.rbegin(), reply.players.rend(),
                                [this](const SeatRecord& record) { return record.nick == player.getNick(); });
  const auto table = own == reply.players.rend() ? nullptr : makeTable(gameid, reply.setup);
  if (!table) {
    SendData::onOutTable(AnyTable);
    return onJoinTableFail();
  }
  playGame(table);
  seatPlayers(*table, reply, *own, ownInfo());
}

void GameController::onJoinTableFail() {
  isSendJoinTable = directJoin = false;
  removeLoadingPending = true;
  if (tableScreen) tableScreen->joined = false;
  if (roomBeforeJoin) currentRoom = std::exchange(roomBeforeJoin, nullptr);
}

void GameController::playGame(PlayLayer* table) {
  isPlayGame = isJoinRoom = directJoin = false;
  roomBeforeJoin = nullptr;
  removeLoadingPending = true;
  invitationQueue.clear();
  textQueue.clear();
  removeAllDialog();
  closeTable();
  remove(roomScreen);
  remove(tableScreen);

  screenId = ScreenId::Table;
  tableLayer = table;
  current = table;
  add(table).tagged(tag::Table);
  // The player will stay here for long, so the pictures of the screens that he has been to may go.
  engine::Texture::dropUnused();
}

void GameController::closeTable() {
  PlayLayer* table = std::exchange(tableLayer, nullptr);
  if (!table) return;
  table->removeAllArray();
  remove(table);
  DetailUserPlay::isShow = false;
  isRequestServer = false;
  current.dropDeparted();
}

void GameController::onUserJoinTable(Message& message) {
  MyIO::readShort(&message);  // the table id
  const SeatRecord record = readSeatRecord(message, RecordForm::Arriving);
  if (PlayLayer* table = PlayLayer::seatedTable()) seatGuest(*table, record);
}

void GameController::onUserExitTable(Message& message) {
  MyIO::readShort(&message);  // the table id
  const auto masterNick = MyIO::readString(&message);
  const auto nick = MyIO::readString(&message);
  if (!tableLayer) return;
  if (nick == player.getNick()) {
    isJoinRoom = true;  // the player need not have asked to leave
    return onUIUpdateTable();
  }
  tableLayer->removePlayer(nick);
  if (masterNick != tableLayer->masterNick) tableLayer->onChangeMaster(masterNick);
}

}  // namespace Controller
