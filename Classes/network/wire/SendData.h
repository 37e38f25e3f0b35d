#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Every request of the client; docs/protocol.md has their bytes. A builder queues its messages and returns at once,
/// and what is sent without a connection is dropped. Parameters whose names are commented out are not sent.
/// The builders that use the own nick or the current table belong to the main thread; the rest may run on any.
namespace SendData {

inline constexpr int ClientVersion = 914;
inline constexpr int ReconnectVersion = 604;
inline constexpr std::string_view Platform = "ANDROID";

// Session. The three that open one send the hello and the provider first; passwords leave as MD5 digests.
void sendProvider();
void onLoginFacebook(std::string_view nick, std::string_view password, std::string_view text3, std::string_view text4,
                     std::string_view deviceId, bool social);
void sendPlayTrial(int version, std::string_view deviceId);
void onReconnect(std::string_view nick, std::string_view password, std::int64_t serverTime);
void onLogOut();

// Lobby, room list and table list
void onSendGameID(int gameId);
void getNew();
void onJoinRoom(std::string_view /*nick*/, int roomId);
void onUpdateWaitting();
void onExitRoom(std::string_view /*text*/ = {});
void onLeftGame();
void onUpdateRoom();
void sendPlayNow();
void onJoinTable(std::string_view /*nick*/, int roomId, int tableId, std::string_view password);
void onOutTable(int tableId);

// Every table
void onStartGame(int /*roomId*/, int tableId);
void onReady(int tableId, bool ready);
void onSendSkipTurn(int /*roomId*/, int tableId);
/// Sends nothing while the player is at no table.
void onSendMsgChat(std::string_view text);
void onSendBuzz();
void onKick(std::string_view nick);
void onSetMoneyTable(std::int32_t amount);
void onSetPass(int /*tableId*/, std::string_view password);
void requestSolo();
void onGetListInviteWaitRoom(int tableId);
void onInviteFriend(std::string_view nick);
void onResponseInviteFriend(std::string_view inviter);
void onSendInviteReject();
void onSendEmotion(std::string_view nick, int emotion);

// Moves. A card is its card byte.
void onFireCardTL(int tableId, const std::vector<int>& cards);
void onFireCard(int tableId, int card);
void onGetCardNoc(int tableId);
void onGetCardFromPlayer(int tableId);
void onHaPhom(int tableId);
void onCheckPhomTay(const std::vector<int>& cards);
/// `cards` holds the groups one after the other. Sends nothing when `sizes` asks for more cards than there are.
void onSendHaPhomTayNew(const std::vector<int>& sizes, const std::vector<int>& cards, const std::vector<int>& extra);
/// Sends the first `count` groups, and nothing when there are fewer.
void onSendArrayPhom(int tableId, const std::vector<std::vector<int>>& groups, int count);
void onBaoXam(int tableId, bool declare);
void onOpenCard(int tableId, int index);
void onPlayerFinishgame(int /*roomId*/, int tableId);
void onSendMoneyCuocBC(int tableId, std::int64_t amount);
void onSendMoneyCuoc(int tableId, std::int64_t amount);
void onAccepFollow(int tableId);
void onAddMoreMoney(int tableId, std::int64_t amount);
void onAddMoreMoneyLieng(int tableId, std::int64_t amount);

// Friends, profile, mail and leaderboards
void onGetFriendList(std::string_view nick);
void onSendAddFriend(std::string_view nick);
void onDelFriend(std::string_view nick);
void onViewInfoFriend(std::string_view nick);
void onGetProfile();
void onSendFunds(std::string_view nick);
/// Sends the first `count` fields, and nothing when there are fewer.
void onUpdateProfile(const std::vector<std::string>& fields, int count);
void onSendSmsChangePass(std::string_view oldPassword, std::string_view newPassword, std::string_view repeat);
void onUseItem(int itemId, int group);
void onGetInboxMessage();
void getMailSender();
void onSendMessageToUser(std::string_view sender, std::string_view recipient, std::string_view text);
void onDelMessage(int id);
void onReadMessage(int id);
void onGetTop10(int gameId);
void onGetTop10Rich();
void onGetTop10Level();
void onSendTranferMoney(std::string_view nick, std::int64_t amount);

// Shop and top-up
void onGetListAvatar();
void onBuyAvatar(int id, int group);
void onGetSMSList();
void onGetTLNapXu();
void doRequestChargeMoneySimCard(std::string_view nick, std::string_view provider, std::string_view code,
                                 std::string_view serial);
void sendGetTranId(int package);
void sendUpdatePayment(std::string_view text, int value);
void sendValidateIAP(int /*status*/, std::string_view first, std::string_view second, std::string_view third);

// Free chips
void getListFreeCoin(std::string_view platform, std::string_view deviceId);
void addLogFreeCoin(std::string_view deviceId, std::string_view key, int reward, std::string_view title);
void clickViewAd();
void sendLikeFanpage(int value, std::string_view id);
void getListOtherGame();
void sendGetInfoBestEvent();
void sendBestEvent(int number);

// Side games
void sendSlotMachine(std::int64_t totalBet, std::int64_t win);
void sendGetListMatch();
void sendGetMoneyUsrOfMatch(int matchId);
void sendBetFootBall(int matchId, int market, int option, std::int32_t amount, std::string_view title);
void sendGetHistoryFootball(int page);
void sendGetResultXoso(std::string_view date, int region);
void sendBetXSMB(std::int64_t amount, int kind, int number);
void sendGetHistoryXS();

}  // namespace SendData
