// Invitations to a table: those that the player gets, and the lists and refusals of those that he sends.

#include "Base/NumberUtil.h"
#include "controller/GameController.h"
#include "controller/Routes.h"
#include "lobby/lists/ListRoomLayer.h"
#include "network/wire/MyIO.h"
#include "network/wire/SendData.h"
#include "table/PlayLayer.h"
#include "table/dialogs/InviteMeDialog.h"

namespace Controller {
namespace {

/// Stands in the inviter's place when the message tells the player that somebody cannot be invited.
constexpr std::string_view NoInviter = "0";
/// The flag of a player who signed in through the social network; no other value means that.
constexpr int SocialAccount = 1;

Invitation readInvitation(std::string inviter, Message* message) {
  return {std::move(inviter), MyIO::readShort(message), MyIO::readShort(message), MyIO::readString(message),
          MyIO::readLong(message)};
}

InviteUser readInviteUser(Message* message) {
  InviteUser user;
  user.nick = MyIO::readString(message);
  user.money = MyIO::readLong(message);
  user.level = MyIO::readInt(message);
  user.avatarId = MyIO::readShort(message);
  user.avatarGroup = MyIO::readByte(message);
  user.displayName = MyIO::readString(message);
  user.socialAccount = MyIO::readInt(message) == SocialAccount;
  return user;
}

void replaceInviteList(std::vector<InviteUser>& list, Message& message) {
  list = readList(message, MyIO::readShort(&message), readInviteUser);
  if (PlayLayer* table = controller().tableLayer) table->onListInvite();
}

/// The room's own row for the table, or one made up from the invitation.
Table rowFor(const Invitation& invitation, const Room& room) {
  if (const Table* listed = room.getTableById(invitation.tableId)) return *listed;
  Table row;
  row.tableId = invitation.tableId;
  row.bet = row.number = Util::narrowToInt(invitation.bet);
  row.playerCount = 2;
  row.owner = invitation.inviter;
  row.numberText = std::to_string(invitation.tableId);
  return row;
}

}  // namespace

void GameController::routeInvitations(Routes& routes) {
  routes.on(Command::Invite, [this](Message& message) {
    const auto inviter = MyIO::readString(&message);
    inviter == NoInviter ? onNotInvite(MyIO::readString(&message)) : onInvite(readInvitation(inviter, &message));
  });
  routes.on(Command::RefuseInvite, &GameController::onResponseRefusetInvite);
  routes.on(Command::ListInviteWaitRoom, &GameController::onListInviteWaitRoom);
  routes.on(SubCommand::ListInviteFriends, &GameController::onListInviteFriend);
}

// Inviting

void GameController::onListInviteWaitRoom(Message& message) { replaceInviteList(inviteRoomList, message); }

void GameController::onListInviteFriend(Message& message) { replaceInviteList(inviteFriendList, message); }

void GameController::onNotInvite(const std::string& nick) { addDialog(nick + " không thể chơi lúc này."); }

void GameController::onResponseRefusetInvite(Message& message) {
  MyIO::readInt(&message);  // not used
  addDialog(MyIO::readString(&message) + " không muốn đánh.");
}

// Being invited

void GameController::onInvite(Invitation invitation) { addDialogYesNo(std::move(invitation)); }

void GameController::addDialogYesNo(Invitation invitation) {
  invitationQueue.push_back(std::move(invitation));
  invitationDue = true;
}

void GameController::offerNextInvitation() {
  if (invitationQueue.empty() || !std::exchange(invitationDue, false)) return;
  showDialogYesNoInvite(invitationQueue.front());
  invitationQueue.pop_front();
}

void GameController::showDialogYesNoInvite(const Invitation& invitation) {
  const auto answer = [this](Callback send) {
    return [this, send = std::move(send)] {
      if (current) current->enableControl();
      send();
    };
  };
  const auto text = invitation.inviter + " mời bạn đánh phòng " + invitation.tableName + " - Cược " +
                    std::to_string(static_cast<std::uint64_t>(invitation.bet));
  showDialog(make<InviteMeDialog>(text, answer(handler(this, &GameController::YesQuitClicked, invitation)),
                                  answer(handler(this, &GameController::onReject, invitation)),
                                  answer(handler(this, &GameController::NoAllInvite))));
  if (current) current->disableControl();
  addTrans();
}

void GameController::YesQuitClicked(const Invitation& invitation) {
  if (screenId != ScreenId::RoomList && screenId != ScreenId::TableList) return;
  // A join reply does not name its table, so the seat that is on its way would be taken for one at this table.
  if (isSendJoinTable || directJoin) return;

  roomBeforeJoin = currentRoom;
  if (screenId == ScreenId::RoomList || !currentRoom || currentRoom->roomId != invitation.roomId) {
    currentRoom = ListRoomLayer::roomFor(invitation.roomId);
    freshTableList = true;
  }
  currentRoom->currentTable = rowFor(invitation, *currentRoom);
  tableId = invitation.tableId;
  isSendJoinTable = isPlayGame = directJoin = true;
  SendData::onJoinTable(player.getNick(), invitation.roomId, invitation.tableId, "");
}

void GameController::onReject(const Invitation& invitation) {
  directJoin = false;
  SendData::onResponseInviteFriend(invitation.inviter);
}

void GameController::NoAllInvite() {
  directJoin = false;
  SendData::onSendInviteReject();
}

}  // namespace Controller
