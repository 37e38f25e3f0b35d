/*
 * Answers requests to list friends, add or remove one, and give chips away. The handlers read the
 * request in wire order, check it against the portal's accounts and reply through the session.
 * Friends are kept as nicks in the logged-in account, so the list looks each of them up again to
 * show current money and status.
 */
#include "standin/features/Friends.h"

#include <algorithm>

#include "standin/Wording.h"

namespace standin {

Friends::Friends(Session& session) : session_(session) {
  session.on(Command::FriendList, this, &Friends::onFriendList);
  session.on(Command::EditFriend, this, &Friends::onEditFriend);
  session.on(Command::Transfer, this, &Friends::onTransfer);
}

void Friends::onFriendList(Reader&) {
  const auto& nicks = session_.account().friends;
  Writer reply;
  reply.i32(std::ssize(nicks));
  for (const auto& nick : nicks) {
    // Relies on every stored nick having an account; onEditFriend keeps this true by searching the
    // portal before it adds one.
    const Account& player = *session_.portal().find(nick);
    reply.text(nick).flag(player.isFemale).i64(player.money).text(player.displayName);
    reply.i16(player.avatarId).i8(AvatarGroup).text(player.status).flag(player.isOnline).i32(NotSocial);
  }
  session_.send(Command::FriendList, reply);
}

void Friends::onEditFriend(Reader& request) {
  const bool isAdding = request.flag();
  const auto nick = request.text();
  Account& me = session_.account();
  if (!isAdding) {
    // The number of erased entries tells whether the nick was listed. A success echoes the nick, a
    // failure carries a message instead.
    const bool wasFriend = std::erase(me.friends, nick) > 0;
    return answerEdit(isAdding, wasFriend, wasFriend ? nick : nick + " không có trong danh sách bạn.");
  }
  if (!session_.portal().find(nick)) return answerEdit(isAdding, false, std::string(NoSuchPlayer));
  if (nick == me.nick) return answerEdit(isAdding, false, "Bạn không thể kết bạn với chính mình.");
  if (std::ranges::count(me.friends, nick) > 0) return answerEdit(isAdding, false, nick + " đã là bạn của bạn.");

  me.friends.push_back(nick);
  answerEdit(isAdding, true, nick);
  onFriendList(request);  // an open friends screen does not ask again
}

void Friends::answerEdit(bool isAdding, bool isDone, const std::string& text) {
  session_.send(Command::EditFriend, Writer().flag(isAdding).flag(isDone).text(text));
}

void Friends::onTransfer(Reader& request) {
  Account* recipient = session_.portal().find(request.text());
  const Chips amount = request.i64();
  if (!recipient) return session_.tell(NoSuchPlayer);
  if (recipient == &session_.account()) return session_.tell("Bạn không thể chuyển chip cho chính mình.");
  // Must come before pay(): adding a negative amount below would take chips from the recipient.
  if (amount <= 0) return session_.tell("Số chip chuyển không hợp lệ.");
  if (!session_.account().pay(amount)) return session_.tell(NotEnoughChips);

  // Reached only once pay() has succeeded, so a refused transfer credits nobody.
  recipient->money += amount;
  session_.sendBalance();
  session_.tell("Đã chuyển " + formatChips(amount) + " chip cho " + recipient->displayName + ".");
}

}  // namespace standin
