#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "controller/CurrentScreen.h"
#include "controller/Entities.h"
#include "controller/GameId.h"
#include "controller/ScreenId.h"
#include "controller/ViewDelegate.h"
#include "engine/Node.h"
#include "network/wire/ConnectionOwner.h"

class BanBelayer;
class BangXepHanglayer;
class BaseDialog;
class BettingScreen;
class FootballScreen;
class FreeScreen;
class KQXSScreen;
class LikeFanpageDialog;
class ListRoomLayer;
class ListTableLayer;
class MainLayer;
class NapXuLayer;
class NotificationDialog;
class OtherGameLayer;
class PlayLayer;
class RunTextLayer;
class ShopLayer;
class TinNhanLayer;
class UserInfo;
struct Room;

/// What a table's network indicator shows.
enum class WifiState { NoTable = -1, Slow = 0, Good = 1 };

/// Whether the lobby offers free chips to a player whose balance is low.
enum class EarnOffer { Undecided = -1, None = 0, Due = 1 };

namespace Controller {

class QueuedToast;
class Routes;

/// The one scene that runs after the splash. Every screen is a layer in it, it holds the state of the login, and its
/// tick hands the server's messages to their handlers. All is for the main thread, unless it is atomic or says so.
class GameController final : public engine::Node, public ViewDelegate::ViewLoginDelegate, public ConnectionOwner {
 public:
  /// One message is handled in each tick; the tables' animations are paced by that.
  static constexpr float TickSeconds = 0.3F;

  /// Builds the controller on first use. Like any node it lasts only while it is held, which the stage does.
  static GameController* getInstance();
  static bool exists();
  GameController();
  ~GameController() override;

  // ---- Screens. Whoever opens one sets its handle; the log-out clears all but the login screen's.

  CurrentScreen current;
  ScreenId screenId = ScreenId::Login;

  // These three are kept while they are out of the scene.
  engine::Handle<VelkaLayer::BaseLayer> menuScreen;
  engine::Handle<ListRoomLayer> roomScreen;
  engine::Handle<ListTableLayer> tableScreen;

  engine::Weak<MainLayer> mainScreen;
  engine::Weak<PlayLayer> tableLayer;
  engine::Weak<BanBelayer> friendScreen;
  engine::Weak<TinNhanLayer> mailScreen;
  engine::Weak<BangXepHanglayer> bangXepHangLayer;
  engine::Weak<UserInfo> userInfoPopup;
  engine::Weak<LikeFanpageDialog> likePageDialog;
  engine::Weak<ShopLayer> shopScreen;
  engine::Weak<NapXuLayer> NapXuScreen;  // NOLINT(readability-identifier-naming)
  engine::Weak<FreeScreen> freeScreen;
  engine::Weak<OtherGameLayer> otherGameLayer;
  engine::Weak<FootballScreen> footballScreen;
  engine::Weak<BettingScreen> bettingScreen;
  engine::Weak<KQXSScreen> kqxsScreen;

  /// Keeps the login screen for good. `rebuild` sets it up again after a log-out has emptied it and set `returned`.
  void setMenuScreen(VelkaLayer::BaseLayer* screen, std::function<void()> rebuild);
  bool isLobbyCurrent() const;

  // ---- The player

  Entity::Player player;
  bool isXUpdateMoneyPlayer = false;  ///< The balance has changed; the screen that redraws it clears this.
  bool isUpdateAvatar = false;        ///< The same, for the lobby's avatar.

  Entity::Player& getPlayer() { return player; }
  Entity::MainInfo& ownInfo() { return player.getInfo(); }
  /// Adds a gain or a loss that the server has stated, and has the screens redraw the balance.
  void changeOwnMoney(std::int64_t change);

  // ---- Dialogs, texts and overlays (Dialogs.cpp)

  std::vector<engine::Weak<BaseDialog>> dialogStack;  ///< In z order; only the last takes touches.
  std::deque<std::string> textQueue;                  ///< Texts that wait for an OK dialog.
  bool isSideModal = false;  ///< A side screen is busy with a panel or a spin, and is kept disabled without a cover.
  bool isShowNews = false;   ///< The news dialog is open.

  /// Puts a dialog that is already in the scene on the stack; `showDialog` does both.
  void addDialog(BaseDialog* dialog);
  /// Takes it off the stack, and leaves it in the scene.
  void removeDiaLog(BaseDialog* dialog);
  void removeAllDialog();
  /// Closes the question dialogs.
  void removeDialog();

  /// Queues a text that shows even over an open one, and lets the table send its next request.
  void addDialog(std::string text);
  /// Queues a text that waits until the open one has closed.
  void showPopup(std::string text);
  bool isOkDialogShown() const;
  /// Lets the next queued text show, whether or not one is open.
  void allowNextText();
  void showDialogOk(const std::string& text, int seconds = -1, int kind = -1);
  void onOKDialog(bool pressed);

  void addLoading();
  void removeLoading();
  bool removeLoadingPending = false;  ///< The tick removes the overlay, also one that is added until then.
  /// The cover that dims the screen under a dialog.
  void addTrans();
  void removeTrans();
  void showToast(const std::string& text, float seconds);

  // ---- Connection, reconnect and log-out (Connection.cpp)

  std::atomic<std::int64_t> lastReceiveTime = 0;  ///< Of the last message or connect, in milliseconds.
  std::atomic<std::int64_t> serverTime = 0;
  std::atomic<bool> isConnecting = false;  ///< A login is under way. A loss clears it, and so must the login reply.
  std::atomic<bool> isReconnecting = false;
  std::atomic<int> reconnectTries = 0;
  std::atomic<bool> isLoggingOut = false;
  std::atomic<bool> pendingLogout = false;
  WifiState wifiState = WifiState::NoTable;

  /// Makes a fresh player record, sets isConnecting and connects, without waiting. `sendLogin` runs on the connect
  /// thread once the connection is open, and must hold copies.
  void connectForLogin(std::function<void()> sendLogin);
  void onLoginClick(const std::string& nick, const std::string& password, const std::string& deviceId,
                    bool remember) override;
  void reConnectServer();
  /// Tells the server, and runs the log-out path once that is written or a second has passed.
  void logOut();
  /// The log-out path: closes the connection and every screen, and shows the login screen.
  void onDisConnectByUser();

  void onConnectStarted() override;
  void onConnectEnded() override;
  void onFirstFrame() override;
  void onServerTime(std::int64_t time) override;
  void receiverMessage(std::unique_ptr<Message> message) override;
  void onDisConnect() override;
  std::string ownNick() const override;
  std::optional<int> currentTableId() const override;
  std::size_t queuedMessageCount() const;
  bool hasQueuedMessages() const { return queuedMessageCount() > 0; }

  // ---- Login (replies/LoginReplies.cpp)

  std::string deviceId;
  bool rememberLogin = false;
  bool isPlayTrial = false;  ///< The last login was by play-now, without an account.
  bool socialLogin = false;
  int loginCount = 0;

  // Given by the login reply.
  bool showChargeAlert = false;  ///< Top-up buttons carry the animated mark.
  std::string imageUrlBase;
  std::string rateAppPackage;
  std::string rateComments;  ///< Separated by "|".
  std::string hostLoginText;
  std::array<std::int64_t, 10> chipAmounts{};  ///< Rewards for a like, an invitation and a rating; 6 to 9 the packages.
  int adReward = 0;
  int shareReward = 0;
  std::string shareLink;
  int cardBonusFactor = 1;
  int smsBonusFactor = 1;
  int slotWinRate = 60;                            ///< In percent.
  std::array<std::array<int, 4>, 7> slotPayTable;  ///< By symbol, and by a run of 2 to 5.

  void getDeviceId();
  RememberedLogin readRememberedLogin() const;

  // ---- Notices (replies/NoticeReplies.cpp)

  std::deque<std::string> noticeQueue;  ///< Texts that wait for the notice line.
  engine::Handle<RunTextLayer> runTextLayer;

  /// What the lobby's sliding banner shows.
  struct BannerSettings {
    std::string pictureUrl;
    int type = -1;
    int showSeconds = 20;
    int hideSeconds = 20;
  };
  BannerSettings bannerSettings;
  bool notifyEnabled = false;
  engine::Weak<NotificationDialog> notifyBanner;

  /// Queues a text for the notice line, cutting short the one that runs.
  void showNotice(std::string text);
  void createNotify();
  void resetNotify();

  // ---- Rooms and table lists (replies/LobbyReplies.cpp)

  GameId gameid = GameId::TienLenMienNam;
  bool isJoinGame = false;       ///< A game was chosen: room lists are accepted.
  bool isJoinRoom = false;       ///< A room was entered: table lists are accepted.
  bool isSendJoinTable = false;  ///< A join or play-now request is in flight.
  bool isPlayGame = false;       ///< The player asked for a seat: a join reply is accepted.
  bool directJoin = false;       ///< A seat is on its way, so table lists are stored and not shown.
  bool freshTableList = false;   ///< The table list starts from its top.
  std::shared_ptr<Room> currentRoom;
  int selectedRoomIndex = 0;  ///< Chooses the felt of a new table.

  /// Clears the four join flags.
  void forgetJoinRequests();
  void onUIListTable();
  void onUIUpdateTable();

  // ---- The table (replies/JoinReplies.cpp, replies/TableReplies.cpp, replies/InvitationReplies.cpp)

  int tableId = 0;                       ///< Of the table being joined or played.
  bool isRequestServer = false;          ///< A request of the table waits for its answer.
  std::shared_ptr<Room> roomBeforeJoin;  ///< Put back when the join of an invitation is refused.

  std::deque<Invitation> invitationQueue;
  bool invitationDue = false;  ///< The tick may offer the first invitation.
  bool inviteSetting = false;  ///< The player has turned invitations off.
  std::vector<InviteUser> inviteRoomList;
  std::vector<InviteUser> inviteFriendList;
  std::int64_t lastInviteTime = 0;

  /// Shows a new table in place of the list from which it was joined.
  void playGame(PlayLayer* table);
  /// The one way in which a table goes.
  void closeTable();
  void addDialogYesNo(Invitation invitation);

  // ---- Profile, friends and mail (replies/SocialReplies.cpp)

  bool hasUnreadMail = false;
  int unreadCount = 0;
  std::vector<Entity::ItemInfo> funds;
  std::string fundsNick;
  int pendingItemId = -1;  ///< The owned item whose use was asked for.
  std::string socialId;

  void clickLikeFanpage(int value);

  // ---- Shop, top-up and free chips (replies/ShopReplies.cpp)

  std::array<std::vector<Entity::ItemInfo>, 4> itemGroups;
  std::vector<std::string> exchangeRates;
  bool isShowBetting = false;  ///< The server offers top-up, and with it the full lobby.
  std::optional<Entity::ChargeMoney> chargeMoney;
  bool smsListReady = false;
  EarnOffer earnOfferState = EarnOffer::Undecided;
  std::vector<OtherGameModel> otherGames;
  std::string luckyText;

  // The offer to rate another app.
  std::string rateOfferTitle;
  std::string rateOfferPackage;
  std::string rateOfferComments;
  int rateOfferReward = 0;
  bool rateOfferPending = false;
  bool rateOtherApp = false;  ///< The rate task is about that app and not this one.

  /// What the button of the open OK or confirm dialog does besides closing it.
  enum class OkAction { None = -1, Rate = 0, LikePage = 1 };
  OkAction okDialogAction = OkAction::None;

  void showChargeMoneyScreen();
  void addAlertCharge(engine::Node* node, engine::Point position, float scale);
  void onUpdatePayment(const std::string& text, int value);
  void processClickAds();
  void showDialogConfirmRate(OkAction kind);
  void showRateOtherApp();
  void onClickRateOther();
  void onClickRateApp();

 private:
  // ---- The tick (Tick.cpp)

  void update(float seconds);
  void applySilenceRule();
  void updateWifiState();
  void applyReconnectRule(float seconds);
  void showDisconnectDialog();
  void dispatchNextMessage();
  void applyModalRule();
  void processQeueMessages();
  void offerNextInvitation();

  void removeScreens();
  void showLoginScreen();
  void resetDisconnect();

  // ---- Replies. Dispatch.cpp calls each route function once; the handlers under it are in the same file of replies/.

  void buildRoutes();
  void serviceMessage(Message& message);
  void serviceMessageNew(Message& message, SubCommand subCommand);
  void routeByGame(Message& message, Command command);
  void onMessageServer(const std::string& text);
  /// Reads the answer to a bet or a claim. A refusal shows as a toast; otherwise `readChange` reads the rest and gives
  /// the change of the balance, and the text is queued.
  void settleAnswer(Message& message, const std::function<std::int64_t()>& readChange);

  void routeConnection(Routes& routes);
  void onReconnectSuccess(Message& message);

  void routeLogin(Routes& routes);
  void onLoginSuccess(Message& message);
  void onLoginFail(const std::string& reason);
  void onRegSuccess();
  void onRegFail();
  void onUpdateVersion(Message& message);
  void onInformActive(Message& message);

  void routeNotices(Routes& routes);
  void onReadNotice(Message& message);
  void onGetNotify(Message& message);
  void onBanner(Message& message);
  void onTabDialog(Message& message);
  void onNews(Message& message);
  void onAlertButton(Message& message);
  void onNoticeInvite(Message& message);

  void routeLobby(Routes& routes);
  void onListRoom(Message& message);
  void onJoinRoomFail();
  void onListTable(int count, Message& message);
  void onUpdateWaittingRoom(Message& message);
  void onUpdateRoom(Message& message);
  void onRandomSuccess(Message& message);
  void onMoneyMe(Message& message);
  void onAvatarMe(Message& message);
  void onUnReadMessage(Message& message);
  void onGetTLNapXu(Message& message);
  void onInfoSMS(Message& message);

  void routeTable(Routes& routes);
  void onJoinTableSuccess(Message& message);
  void onJoinTableFail();
  void onUserJoinTable(Message& message);
  void onUserExitTable(Message& message);
  void onStartSuccess(Message& message);
  void onStartFail(const std::string& text);
  void onAllCardPlayerFinish(Message& message);
  void onChatMessage(Message& message);
  void onMessageEatCard(Message& message);
  void onBuzzTable(Message& message);
  void onViewFail();
  void onKick(Message& message);
  void onSetNewMaster(Message& message);
  void onSetMoneyTable(Message& message);
  void onUpdateMoneyMessage(Message& message);
  void onSolo(Message& message);

  void routeInvitations(Routes& routes);
  void onInvite(Invitation invitation);
  void onNotInvite(const std::string& nick);
  void onResponseRefusetInvite(Message& message);
  void onListInviteWaitRoom(Message& message);
  void onListInviteFriend(Message& message);
  void showDialogYesNoInvite(const Invitation& invitation);
  void YesQuitClicked(const Invitation& invitation);  // NOLINT(readability-identifier-naming)
  void onReject(const Invitation& invitation);
  void NoAllInvite();  // NOLINT(readability-identifier-naming)

  void routeDiscardGames(Routes& routes);
  void tienLenMienNamHandler(Message& message, Command command);
  void phomHandler(Message& message, Command command);
  void onFireCardFail();
  void onHuyBao(Message& message);
  void onGetCardNocFail();
  void onEatCardFail();
  void onDropPhomFail();

  void routeBettingGames(Routes& routes);
  void xiToHandler(Message& message, Command command);
  void baiCaoHandler(Message& message, Command command);
  void onStartBetting(Message& message);
  void onUpdateBetMoneyPlayer(Message& message);

  void routeSocial(Routes& routes);
  void onProfile(Message& message);
  void onDetailUser(Message& message);
  void onUpdateProfile(Message& message);
  void onFunds(Message& message);
  void onUseItem(int itemId);
  void onUserItemFail(const std::string& text);
  void onFriendList(Message& message);
  void onAddFriend(Message& message);
  void onInboxMessage(Message& message);
  void onGetSenderMail(Message& message);
  void onSendMessage(Message& message);
  void onTopPlayer(Message& message);
  void onTopLevel(Message& message);
  void onTopRich(Message& message);

  void routeShop(Routes& routes);
  void onListAvatar(Message& message);
  void onBuyAvatarSuccess(int avatarId, int avatarGroup);
  void onBuyAvatarFail(const std::string& text);
  void onProcessGetSyntax(Message& message);
  void onRequestTran(Message& message);
  void onUpdatePaymentServer(Message& message);
  void onValidateIAP(Message& message);
  void onNoticeCharge(Message& message);
  void onRateOffer(Message& message);
  void onListOtherGames(Message& message);
  void onOtherGame(Message& message);
  void onFreeCoinAnswer(Message& message);
  void onBestEventAnswer(Message& message);
  void onLucky(Message& message);
  void endAnimation();

  void routeSideGames(Routes& routes);
  void onSlotMachineResult(Message& message);
  void onFootballBetAnswer(Message& message);
  void onLotteryBetAnswer(Message& message);
  void onBuyLotoFail(const std::string& text);

  std::unique_ptr<Routes> routes_;
  mutable std::mutex mutexGame_;
  std::deque<std::unique_ptr<Message>> messages_;
  float reconnectDialogTimer_ = 0;  // how long the last reconnect ran
  std::function<void()> rebuildMenuScreen_;
  engine::Weak<engine::Node> okDialog_;
  engine::Weak<QueuedToast> toast_;
};

}  // namespace Controller

inline Controller::GameController& controller() { return *Controller::GameController::getInstance(); }
