/*
 * Turns calls from the game into wire messages. A builder creates a Request, chains its fields in
 * wire order and ends with send, which moves the message into ProcessHandler's transport; nothing
 * here waits for a reply. The chain is the layout: field order and widths have to match what the
 * server reads, and the compiler cannot check either. Builders that take a list and a count test
 * them with holds before using them, and log instead of sending when they disagree. The own nick
 * and the current table are fetched from the connection owner at the moment of the call.
 */
#include "network/wire/SendData.h"

#include <memory>
#include <span>

#include "network/wire/Md5.h"
#include "network/wire/MyIO.h"
#include "network/wire/ProcessHandler.h"
#include "network/wire/WireLog.h"

namespace SendData {
namespace {

constexpr int Provider = 0;
constexpr int RemoveFriend = 0;
constexpr int AddFriend = 1;
constexpr std::string_view PushId;

/// Writes a request's fields in the order of the calls.
class Request {
 public:
  explicit Request(Command command) : message_(std::make_unique<Message>(command)) {}
  explicit Request(SubCommand subCommand) : message_(std::make_unique<Message>(subCommand)) {}

  // Values outside a byte wrap silently: 300 leaves as 44. Callers keep ids and counts within
  // range.
  Request& i8(int value) { return put(MyIO::writeByte, value); }
  Request& flag(bool value) { return put(MyIO::writeBoolean, value); }
  // Wraps in the same way beyond 16 bits: 70000 leaves as 4464.
  Request& i16(int value) { return put(MyIO::writeShort, value); }
  Request& i32(std::int32_t value) { return put(MyIO::writeInt, value); }
  Request& i64(std::int64_t value) { return put(MyIO::writeLong, value); }
  Request& text(std::string_view value) { return put(MyIO::writeString, value); }
  // The digest travels as an ordinary text field. The result of md5 lives until the end of this
  // expression, long enough for the view that text takes.
  Request& digest(std::string_view password) { return text(md5(password)); }
  Request& bytes(std::span<const int> values) { return put(MyIO::write, values); }
  Request& texts(std::span<const std::string> values) { return put(MyIO::writeArrayString, values); }

  // Gives the message away, so a Request is sent once and takes no fields afterwards: put would
  // write through a null pointer.
  void send() { Service::ProcessHandler::getInstance()->sendMessage(std::move(message_)); }

 private:
  // Value is deduced from the writer and from the argument, and the two must agree exactly: an int
  // given with writeLong would not compile. That is why the wrappers above take their writer's own
  // parameter type.
  template <typename Value>
  Request& put(void (*writeField)(Value, Message*), Value value) {
    writeField(value, message_.get());
    return *this;
  }

  std::unique_ptr<Message> message_;
};

const ConnectionOwner* owner() { return Service::ProcessHandler::getInstance()->owner(); }

// Without an owner the nick is empty, and the request that uses it still goes out. The owner is
// looked up twice, which works because setOwner runs on the main thread, as do the callers of
// this.
std::string ownNick() { return owner() != nullptr ? owner()->ownNick() : std::string(); }

/// Whether a list has `count` entries to give; if not, the log says why the request is not sent.
bool holds(std::size_t size, int count, std::string_view request) {
  // A count equal to the size passes, and so does 0, which sends an empty list; 3 of 2 entries or
  // a negative count does not.
  if (count >= 0 && static_cast<std::size_t>(count) <= size) return true;
  WireLog::write(std::string(request) + " not sent: " + std::to_string(count) + " entries asked of " +
                 std::to_string(size));
  return false;
}

// The send queue keeps its order, so the hello and the provider leave ahead of whatever the caller
// sends next.
void greet(std::string_view deviceId) {
  Request(Command::Hello).text(Platform).text(deviceId).send();
  sendProvider();
}

}  // namespace

// Session

void sendProvider() { Request(Command::Provider).i8(Provider).send(); }

void onLoginFacebook(std::string_view nick, std::string_view password, std::string_view text3, std::string_view text4,
                     std::string_view deviceId, bool social) {
  greet(deviceId);
  Request login(SubCommand::Login);
  // The wire order differs from the parameter order: text4 goes before text3. Both are texts, so a
  // swap would compile unnoticed.
  login.text(nick).digest(password).i32(ClientVersion).text(text4).text(text3).flag(social).text(PushId).send();
}

void sendPlayTrial(int version, std::string_view deviceId) {
  greet(deviceId);
  // The version comes from the caller here, while the login sends ClientVersion.
  Request(SubCommand::PlayTrial).i32(version).send();
}

void onReconnect(std::string_view nick, std::string_view password, std::int64_t serverTime) {
  // Does not use greet, because this hello carries the platform alone, without a device id.
  Request(Command::Hello).text(Platform).send();
  sendProvider();
  Request(SubCommand::Reconnect).text(nick).digest(password).i64(serverTime).i32(ReconnectVersion).send();
}

// This only queues the request. Closing the connection empties the send queue, so a close straight
// afterwards could discard it.
void onLogOut() { Request(Command::LogOut).text(ownNick()).send(); }

// Lobby, room list and table list

void onSendGameID(int gameId) { Request(Command::GameId).i8(gameId).send(); }
void getNew() { Request(SubCommand::News).send(); }
// The room id is a single byte here but a short in onJoinTable: room 300 would arrive as 44 here
// and intact there.
void onJoinRoom(std::string_view /*nick*/, int roomId) { Request(Command::JoinRoom).i8(roomId).send(); }
void onUpdateWaitting() { Request(Command::UpdateWaiting).send(); }
void onExitRoom(std::string_view /*text*/) { Request(Command::ExitRoom).send(); }
void onLeftGame() { Request(Command::LeaveGame).send(); }
void onUpdateRoom() { Request(Command::UpdateRoom).send(); }

void sendPlayNow() {
  Request(SubCommand::PlayNow).send();
  WireLog::write("sendPlaynow");
}

void onJoinTable(std::string_view /*nick*/, int roomId, int tableId, std::string_view password) {
  Request(Command::JoinTable).i16(roomId).i16(tableId).text(password).send();
  WireLog::write("send join table");
}

void onOutTable(int tableId) { Request(Command::ExitTable).i16(tableId).send(); }

// Every table

void onStartGame(int /*roomId*/, int tableId) { Request(Command::StartGame).i16(tableId).send(); }
void onReady(int tableId, bool ready) { Request(Command::Ready).i16(tableId).flag(ready).send(); }
void onSendSkipTurn(int /*roomId*/, int tableId) { Request(Command::SkipTurn).i16(tableId).send(); }

void onSendMsgChat(std::string_view text) {
  // Read once, so that the test and the request use the same table. It is empty without an owner
  // as well as without a table.
  const auto tableId = owner() != nullptr ? owner()->currentTableId() : std::nullopt;
  if (tableId) Request(Command::TableChat).i16(*tableId).text(text).send();
}

void onSendBuzz() { Request(Command::Buzz).send(); }
void onKick(std::string_view nick) { Request(Command::Kick).text(nick).send(); }
void onSetMoneyTable(std::int32_t amount) { Request(Command::SetTableMoney).i32(amount).send(); }

void onSetPass(int /*tableId*/, std::string_view password) {
  Request(Command::SetTablePassword).i16(1).text(password).send();
}

void requestSolo() { Request(SubCommand::Solo).send(); }
void onGetListInviteWaitRoom(int tableId) { Request(Command::ListInviteWaitRoom).i16(tableId).send(); }
void onInviteFriend(std::string_view nick) { Request(Command::Invite).text(nick).send(); }
void onResponseInviteFriend(std::string_view inviter) { Request(Command::RefuseInvite).i32(0).text(inviter).send(); }
void onSendInviteReject() { Request(SubCommand::RejectInvites).send(); }
// The emotion goes ahead of the nick, the reverse of the parameters.
void onSendEmotion(std::string_view nick, int emotion) { Request(SubCommand::Emotion).i32(emotion).text(nick).send(); }

// Moves

void onFireCardTL(int tableId, const std::vector<int>& cards) {
  Request(Command::FireCard).i16(tableId).bytes(cards).send();
}

// Shares its command with onFireCardTL but writes a bare card byte without a count. After the
// command, this body is 3 bytes, while a list of one card makes 5: table, count and card.
void onFireCard(int tableId, int card) { Request(Command::FireCard).i16(tableId).i8(card).send(); }
void onGetCardNoc(int tableId) { Request(Command::DrawCard).i16(tableId).send(); }
void onGetCardFromPlayer(int tableId) { Request(Command::EatCard).i16(tableId).send(); }
void onHaPhom(int tableId) { Request(Command::DropPhom).i16(tableId).send(); }
void onCheckPhomTay(const std::vector<int>& cards) { Request(SubCommand::CheckPhomTay).bytes(cards).send(); }

void onSendHaPhomTayNew(const std::vector<int>& sizes, const std::vector<int>& cards, const std::vector<int>& extra) {
  Request request(SubCommand::HaPhomTay);
  // Both counts lead, before any group. Sizes {3, 4}, seven cards and one extra card give the
  // bytes 2 and 1, then a short 3 with three cards, a short 4 with four cards, and the extra card:
  // 14 bytes in all.
  request.i8(static_cast<int>(sizes.size())).i8(static_cast<int>(extra.size()));
  std::span<const int> rest = cards;
  for (const int size : sizes) {
    // Tested against the cards still left, not the whole list. With sizes {3, 4} and six cards,
    // the first group leaves three and the second fails. Returning destroys the half-built
    // request, so no part of it is sent.
    if (!holds(rest.size(), size, "onSendHaPhomTayNew")) return;
    request.bytes(rest.first(size));
    rest = rest.subspan(size);
  }
  // Written as bare bytes, since their count already stands in the second byte of the body.
  for (const int card : extra) request.i8(card);
  request.send();
}

void onSendArrayPhom(int tableId, const std::vector<std::vector<int>>& groups, int count) {
  // Has to come before first(count), whose behaviour is undefined when count exceeds the size.
  if (!holds(groups.size(), count, "onSendArrayPhom")) return;
  Request request(Command::ArrayPhom);
  request.i16(tableId).i8(count);
  // Each group brings its own short count, so groups may differ in length and may be empty.
  for (const auto& group : std::span(groups).first(count)) request.bytes(group);
  request.send();
}

void onBaoXam(int tableId, bool declare) { Request(Command::BaoXam).i16(tableId).flag(declare).send(); }
void onOpenCard(int tableId, int index) { Request(Command::OpenCard).i16(tableId).i8(index).send(); }
void onPlayerFinishgame(int /*roomId*/, int tableId) { Request(Command::PlayerFinish).i16(tableId).send(); }
// Stakes at the table are 64-bit, unlike the 32-bit amount of onSetMoneyTable.
void onSendMoneyCuocBC(int tableId, std::int64_t amount) { Request(Command::Stake).i16(tableId).i64(amount).send(); }
void onSendMoneyCuoc(int tableId, std::int64_t amount) { Request(Command::Bet).i16(tableId).i64(amount).send(); }
void onAccepFollow(int tableId) { Request(Command::Follow).i16(tableId).send(); }
void onAddMoreMoney(int tableId, std::int64_t amount) { Request(Command::Raise).i16(tableId).i64(amount).send(); }

void onAddMoreMoneyLieng(int tableId, std::int64_t amount) {
  // The same fields as onAddMoreMoney; only the command differs.
  Request(Command::RaiseLieng).i16(tableId).i64(amount).send();
}

// Friends, profile, mail and leaderboards

void onGetFriendList(std::string_view nick) { Request(Command::FriendList).text(nick).send(); }
// Adding and removing share one command, and the leading byte tells them apart: 1 adds, 0 removes.
void onSendAddFriend(std::string_view nick) { Request(Command::Friend).i8(AddFriend).text(nick).send(); }
void onDelFriend(std::string_view nick) { Request(Command::Friend).i8(RemoveFriend).text(nick).send(); }

void onViewInfoFriend(std::string_view nick) {
  Request(Command::UserDetail).text(nick).send();
  // A second, separate request: the details and the funds are asked for under different commands.
  onSendFunds(nick);
}

void onGetProfile() {
  // Kept in a local so that both requests name the same player.
  const auto nick = ownNick();
  Request(Command::Profile).text(nick).send();
  onSendFunds(nick);
}

void onSendFunds(std::string_view nick) { Request(SubCommand::Funds).text(nick).send(); }

void onUpdateProfile(const std::vector<std::string>& fields, int count) {
  if (!holds(fields.size(), count, "onUpdateProfile")) return;
  // The span covers only the first count fields and copies no strings; later entries stay behind.
  Request(Command::UpdateProfile).texts(std::span(fields).first(count)).send();
}

void onSendSmsChangePass(std::string_view oldPassword, std::string_view newPassword, std::string_view repeat) {
  // Each password is digested on its own, and the order old, new, repeat is all that distinguishes
  // the three fields.
  Request(Command::ChangePassword).digest(oldPassword).digest(newPassword).digest(repeat).send();
}

void onUseItem(int itemId, int group) { Request(Command::UseItem).i8(1).i16(itemId).i8(group).send(); }
void onGetInboxMessage() { Request(Command::Inbox).send(); }
void getMailSender() { Request(SubCommand::SentMail).send(); }

void onSendMessageToUser(std::string_view sender, std::string_view recipient, std::string_view text) {
  Request(Command::SendMail).text(sender).text(recipient).text(text).send();
}

void onDelMessage(int id) { Request(Command::DeleteMail).i32(id).send(); }
void onReadMessage(int id) { Request(Command::ReadMail).i32(id).send(); }
void onGetTop10(int gameId) { Request(Command::TopPlayers).i8(gameId).send(); }
void onGetTop10Rich() { Request(Command::TopRich).send(); }
void onGetTop10Level() { Request(Command::TopLevel).send(); }

void onSendTranferMoney(std::string_view nick, std::int64_t amount) {
  Request(Command::TransferMoney).text(nick).i64(amount).send();
}

// Shop and top-up

void onGetListAvatar() { Request(Command::ListAvatar).text(ownNick()).send(); }
void onBuyAvatar(int id, int group) { Request(Command::BuyAvatar).i16(id).i8(group).send(); }

void onGetSMSList() {
  // Queued first, so the request for the rates reaches the server ahead of the one for the list.
  onGetTLNapXu();
  Request(Command::SmsList).send();
}

void onGetTLNapXu() { Request(Command::ExchangeRates).send(); }

void doRequestChargeMoneySimCard(std::string_view nick, std::string_view provider, std::string_view code,
                                 std::string_view serial) {
  // Four texts in a row: their order is their only label, so exchanging code and serial would
  // still compile.
  Request(Command::ChargeCard).text(nick).text(provider).text(code).text(serial).send();
}

void sendGetTranId(int package) { Request(SubCommand::TransactionId).i32(package).send(); }

void sendUpdatePayment(std::string_view text, int value) {
  Request(SubCommand::UpdatePayment).text(text).i32(value).send();
}

void sendValidateIAP(int /*status*/, std::string_view first, std::string_view second, std::string_view third) {
  Request(SubCommand::ValidatePurchase).text(first).text(second).text(third).i8(0).send();
}

// Free chips

void getListFreeCoin(std::string_view platform, std::string_view deviceId) {
  Request(SubCommand::ListFreeCoin).text(platform).text(deviceId).send();
}

void addLogFreeCoin(std::string_view deviceId, std::string_view key, int reward, std::string_view title) {
  Request(SubCommand::ClaimFreeCoin).text(deviceId).text(key).i32(reward).text(title).send();
}

void clickViewAd() { Request(SubCommand::ViewAd).send(); }
void sendLikeFanpage(int value, std::string_view id) { Request(SubCommand::LikeFanpage).i32(value).text(id).send(); }
void getListOtherGame() { Request(SubCommand::ListOtherGames).send(); }
void sendGetInfoBestEvent() { Request(SubCommand::BestEventInfo).send(); }
void sendBestEvent(int number) { Request(SubCommand::JoinBestEvent).i32(number).send(); }

// Side games

void sendSlotMachine(std::int64_t totalBet, std::int64_t win) {
  Request(SubCommand::SlotMachine).i64(totalBet).i64(win).send();
}

void sendGetListMatch() { Request(SubCommand::ListMatches).send(); }
void sendGetMoneyUsrOfMatch(int matchId) { Request(SubCommand::MatchStakes).i32(matchId).send(); }

void sendBetFootBall(int matchId, int market, int option, std::int32_t amount, std::string_view title) {
  // The amount is 32-bit here, at most 2147483647, while sendBetXSMB sends 64 bits; the two bodies
  // cannot share a layout.
  Request(SubCommand::BetFootball).i32(matchId).i32(market).i32(option).i32(amount).text(title).send();
}

void sendGetHistoryFootball(int page) { Request(SubCommand::FootballHistory).i32(page).send(); }

void sendGetResultXoso(std::string_view date, int region) {
  // The date goes out as the text the caller gives; its format is not checked here.
  Request(SubCommand::LotteryResults).text(date).i32(region).send();
}

void sendBetXSMB(std::int64_t amount, int kind, int number) {
  // The amount comes first, ahead of what the bet is on, unlike in sendBetFootBall.
  Request(SubCommand::BetLottery).i64(amount).i32(kind).i32(number).send();
}

void sendGetHistoryXS() { Request(SubCommand::LotteryHistory).send(); }

}  // namespace SendData
