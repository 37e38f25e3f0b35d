/*
 * Decodes the replies about profiles, items, friends, mail and leaderboards, and hands the results
 * to whichever screen is open. The small readers at the top each consume one record field by
 * field, so the order of their statements is the wire format itself. The handlers combine them
 * through readList, with the count read just ahead of the records. Replies that only report
 * success or failure become a dialog or popup. Using an item and liking the page also rely on
 * state kept in the controller between request and answer.
 */
#include "Base/TextUtil.h"
#include "controller/GameController.h"
#include "controller/Routes.h"
#include "controller/host/Host.h"
#include "network/wire/MyIO.h"
#include "network/wire/SendData.h"
#include "social/dialogs/LikeFanpageDialog.h"
#include "social/friends/BanBelayer.h"
#include "social/leaderboard/BangXepHanglayer.h"
#include "social/mail/TinNhanLayer.h"
#include "social/profile/UserInfo.h"
#include "table/PlayLayer.h"

namespace Controller {

namespace {

using Entity::MainInfo;
using Entity::Player;

// Other bytes match neither name, and the route then does nothing.
enum class UseItemResult { Used = 1, Refused = 3 };
enum class FriendEdit { Remove = 0, Add = 1 };

constexpr float LikeDelaySeconds = 2;

/// Unlike a boolean, any byte but 0 is true.
bool readFlag(Message& message) { return MyIO::readByte(&message) != 0; }

void readAvatar(Message& message, MainInfo& info) {
  info.avatarId = MyIO::readShort(&message);
  info.avatarGroup = MyIO::readByte(&message);
}

Entity::StatisticInfo readStatistic(Message& message) {
  // Designated initializers are evaluated in the order written, so these lines must stay in wire
  // order.
  return {.gameName = MyIO::readString(&message),
          .win = MyIO::readInt(&message),
          .lose = MyIO::readInt(&message),
          .draw = MyIO::readInt(&message),
          .quit = MyIO::readInt(&message)};
}

Entity::ItemInfo readItem(Message& message) {
  // Nine characters, counting the space in front.
  constexpr std::size_t TimeOfDay = std::string_view(" hh:mm:ss").size();
  Entity::ItemInfo item;
  item.itemId = MyIO::readShort(&message);
  item.groupIndex = MyIO::readByte(&message);
  const auto expiry = MyIO::readString(&message);
  // The length check keeps the unsigned subtraction from wrapping round on a short text.
  // "01/02/2030 10:20:30" has 19 characters, so the cut is at 10 and leaves the date; a text under
  // nine characters is kept whole.
  item.periodText = expiry.size() < TimeOfDay ? expiry : Util::cutUtf8(expiry, expiry.size() - TimeOfDay);
  return item;
}

void readStatisticsAndItems(Message& message, MainInfo& info) {
  // The statistics and the items each have their own count byte, and the first list must be read
  // to its end before the second count can be found.
  info.statistics = readList(message, MyIO::readByte(&message), readStatistic);
  info.items = readList(message, MyIO::readByte(&message), readItem);
}

Player readPlayerDetail(Message& message) {
  Player player;
  auto& info = player.getInfo();
  info.nick = MyIO::readString(&message);
  info.displayName = MyIO::readString(&message);
  info.money = MyIO::readLong(&message);
  readAvatar(message, info);
  info.level = MyIO::readInt(&message);
  info.gender = MyIO::readString(&message);
  info.status = MyIO::readString(&message);
  readStatisticsAndItems(message, info);
  info.socialAccount = MyIO::readInt(&message) != 0;
  return player;
}

// Not interchangeable with readPlayerDetail: here the gender is a flag instead of a text, the
// display name follows the money, and there is no level.
Player readFriend(Message& message) {
  Player player;
  auto& info = player.getInfo();
  info.nick = MyIO::readString(&message);
  info.gender = readFlag(message) ? "Nữ" : "Nam";
  info.money = MyIO::readLong(&message);
  info.displayName = MyIO::readString(&message);
  readAvatar(message, info);
  info.status = MyIO::readString(&message);
  info.statusFlag = readFlag(message);
  info.socialAccount = MyIO::readInt(&message) != 0;
  return player;
}

/// The leaderboards differ only in the value by which they rank.
std::vector<Player> readLeaderboard(Message& message, const std::function<void(MainInfo&)>& readValue) {
  return readList(message, MyIO::readByte(&message), [&](Message&) {
    Player player;
    auto& info = player.getInfo();
    info.nick = MyIO::readString(&message);
    // The ranking value lies between the nick and the status. The callback must consume exactly
    // that value, or all later fields of the list are read from the wrong place.
    readValue(info);
    info.status = MyIO::readString(&message);
    readAvatar(message, info);
    info.statusFlag = readFlag(message);
    info.displayName = MyIO::readString(&message);
    info.socialAccount = MyIO::readInt(&message) != 0;
    return player;
  });
}

Entity::InboxMessage readMail(Message& message) {
  Entity::InboxMessage mail;
  mail.id = MyIO::readInt(&message);
  mail.sender = MyIO::readString(&message);
  mail.date = MyIO::readString(&message);
  mail.content = MyIO::readString(&message);
  mail.isRead = readFlag(message);
  return mail;
}

}  // namespace

void GameController::routeSocial(Routes& routes) {
  routes.on(Command::Profile, &GameController::onProfile);
  routes.on(Command::UserDetail, &GameController::onDetailUser);
  routes.on(Command::UpdateProfile, &GameController::onUpdateProfile);
  routes.on(SubCommand::Funds, &GameController::onFunds);
  routes.on(Command::UseItem, [this](Message& message) {
    const UseItemResult result{MyIO::readByte(&message)};
    if (result == UseItemResult::Used && pendingItemId >= 0) {
      // The pending id is set back to -1 before the handler runs, so a repeated success reply
      // finds nothing to apply.
      onUseItem(std::exchange(pendingItemId, -1));
    } else if (result == UseItemResult::Refused) {
      // A refusal also ends the pending use; otherwise a later success reply could apply the
      // refused item.
      pendingItemId = -1;
      onUserItemFail(MyIO::readString(&message));
    }
  });

  routes.on(Command::FriendList, &GameController::onFriendList);
  routes.on(Command::Friend, &GameController::onAddFriend);
  routes.on(Command::Inbox, &GameController::onInboxMessage);
  routes.on(SubCommand::SentMail, &GameController::onGetSenderMail);
  routes.on(Command::SendMail, &GameController::onSendMessage);
  routes.on(Command::TopPlayers, &GameController::onTopPlayer);
  routes.on(Command::TopLevel, &GameController::onTopLevel);
  routes.on(Command::TopRich, &GameController::onTopRich);

  hostCallbacks().clickLikeFanpage = guarded(this, [this](int value) { clickLikeFanpage(value); });
}

// Profiles

void GameController::onProfile(Message& message) {
  // Works on a copy, so fields that the message lacks keep their present values, and the stored
  // profile changes in one step once the reading is done.
  MainInfo info = ownInfo();
  info.nick = MyIO::readString(&message);
  info.money = MyIO::readLong(&message);
  // The order of these pointers is the order of the eight texts in the message.
  for (auto* text : {&info.displayName, &info.gender, &info.birthday, &info.country, &info.status, &info.seventhText,
                     &info.eighthText, &info.phone}) {
    *text = MyIO::readString(&message);
  }
  readAvatar(message, info);
  info.level = MyIO::readInt(&message);
  readStatisticsAndItems(message, info);
  // Taken from the login state, as this reply has no such field, unlike the one for another
  // player.
  info.socialAccount = socialLogin;

  // Stored before the profile window opens, so the window does not open on the old data.
  ownInfo() = std::move(info);
  removeLoading();
  UserInfo::openOwn();
}

void GameController::onDetailUser(Message& message) {
  auto viewed = readPlayerDetail(message);
  // Only one receiver gets the details: the table comes first, then the friend screen, then the
  // leaderboard. The early returns also ensure that the player is moved from just once.
  if (tableLayer) return tableLayer->onDetailUser(std::move(viewed));
  if (friendScreen) return friendScreen->onDetailUser(std::move(viewed));
  if (bangXepHangLayer) bangXepHangLayer->onDetailUser(std::move(viewed));
}

void GameController::onUpdateProfile(Message& message) { addDialog(MyIO::readString(&message)); }

void GameController::onFunds(Message& message) {
  // Without the popup the reply is left unread and the previous funds stay.
  if (!userInfoPopup) return;
  auto owner = MyIO::readString(&message);
  funds = readList(message, MyIO::readByte(&message), readItem);
  // The owner is set only after the list has been read, so that the nick and the funds change
  // together.
  fundsNick = std::move(owner);
}

void GameController::onUseItem(int itemId) {
  // The used item's id becomes the avatar id, while the avatar's group stays as it was.
  ownInfo().avatarId = itemId;
  isUpdateAvatar = true;
}

void GameController::onUserItemFail(const std::string& text) { addDialog(text); }

// Friends and mail

void GameController::onFriendList(Message& message) {
  if (friendScreen) friendScreen->addFriendList(readList(message, MyIO::readInt(&message), readFriend));
}

void GameController::onAddFriend(Message& message) {
  const FriendEdit edit{MyIO::readByte(&message)};
  const bool succeeded = readFlag(message);
  // An unknown edit is dropped before its text is read, so no dialog appears.
  if (edit != FriendEdit::Add && edit != FriendEdit::Remove) return;
  // On success this is the friend's name, which is put into a sentence; on failure it is the whole
  // message, shown as it came.
  const auto text = MyIO::readString(&message);
  if (!succeeded) return addDialog(text);
  addDialog(edit == FriendEdit::Add ? "Đã thêm " + text + " vào danh sách bạn."
                                    : "Đã xóa " + text + " khỏi danh sách.");
}

void GameController::onInboxMessage(Message& message) {
  if (mailScreen) mailScreen->onUpdateMessage(readList(message, MyIO::readByte(&message), readMail));
}

void GameController::onGetSenderMail(Message& message) {
  // The count is an int here but a byte in the inbox reply. The wrong width would shift every mail
  // after it.
  if (mailScreen) mailScreen->onUpdateMessage(readList(message, MyIO::readInt(&message), readMail));
}

void GameController::onSendMessage(Message& message) {
  const bool succeeded = readFlag(message);
  const auto text = MyIO::readString(&message);
  // As with friend edits, the text is the receiver's name on success and the full error otherwise.
  showPopup(succeeded ? "Đã gửi tin đến " + text : text);
}

// Leaderboards

void GameController::onTopPlayer(Message& message) {
  // Points arrive as a long but are kept in the level field, so this board can share addTop with
  // the level board. Reading an int instead would leave four bytes over and spoil the status.
  const auto readPoints = [&](MainInfo& info) { info.level = static_cast<std::int32_t>(MyIO::readLong(&message)); };
  if (bangXepHangLayer) bangXepHangLayer->addTop(readLeaderboard(message, readPoints));
}

void GameController::onTopLevel(Message& message) {
  const auto readLevel = [&](MainInfo& info) { info.level = MyIO::readInt(&message); };
  if (bangXepHangLayer) bangXepHangLayer->addTop(readLeaderboard(message, readLevel));
}

void GameController::onTopRich(Message& message) {
  const auto readMoney = [&](MainInfo& info) { info.money = MyIO::readLong(&message); };
  if (bangXepHangLayer) bangXepHangLayer->addTopRich(readLeaderboard(message, readMoney));
}

// The like of the game's page

void GameController::clickLikeFanpage(int value) {
  // A zero value or an empty social id means there is nothing to confirm.
  if (value == 0 || socialId.empty()) return;
  if (likePageDialog) likePageDialog->setWait(true);
  const auto confirm = [this, value] {
    SendData::sendLikeFanpage(value, socialId);
    // The request goes out even if the dialog has been closed during the delay, but the id is then
    // kept. Only with the dialog still open is the id cleared, which makes later clicks return at
    // the top.
    if (!likePageDialog) return;
    socialId.clear();
    // The member is emptied before close() runs, so nothing that closing sets off can find the old
    // dialog through it.
    std::exchange(likePageDialog, nullptr)->close();
  };
  run(action::sequence({action::delay(LikeDelaySeconds), action::call(confirm)}));
}

}  // namespace Controller
