/*
 * Holds the life of a login: connecting, reconnecting, and the log-out that empties the scene and
 * the state. Requests go out from callbacks that run once the connection is open, while incoming
 * messages are only queued here under a lock. The threads meet in atomic flags and in that queue.
 * A log-out first shuts the connection, then removes the screens, then resets the state, and last
 * shows the login screen.
 */
#include "Base/BaseLayer.h"
#include "Base/Keyboard.h"
#include "Base/NumberUtil.h"
#include "Base/TextUtil.h"
#include "controller/GameController.h"
#include "controller/Routes.h"
#include "controller/RunTextLayer.h"
#include "controller/SessionValue.h"
#include "engine/Log.h"
#include "network/wire/MyIO.h"
#include "network/wire/ProcessHandler.h"
#include "network/wire/SendData.h"

namespace Controller {
namespace {

constexpr std::string_view LogOutTimer = "logOut";
constexpr float LogOutWaitSeconds = 1;

Service::ProcessHandler& connection() { return *Service::ProcessHandler::getInstance(); }

/// Connects afresh, with `underWay` set until whatever ends the attempt clears it.
void connect(std::atomic<bool>& underWay, std::function<void()> send) {
  // The end of the old connection clears the flag, so it has to come first.
  connection().shutdown();
  // Set before init, so that an attempt which ends at once still finds the flag to clear.
  underWay = true;
  // The callback also comes for a failed attempt, in which case nothing is sent.
  connection().init([send = std::move(send)](bool connected) {
    if (connected) send();
  });
}

}  // namespace

// What the connection reports, on any thread.

void GameController::onConnectStarted() { lastReceiveTime = Util::systemCurrentMilisecond(); }

// Clears only the reconnect flag; isConnecting stays set after a successful connect, until the
// login is answered or the connection is lost.
void GameController::onConnectEnded() {
  // In this order, or a tick in between would count the connect as silence.
  lastReceiveTime = Util::systemCurrentMilisecond();
  isReconnecting = false;
}

// The tries are forgotten when data arrives, not when the connection merely opens, so a server
// that accepts and stays silent still counts as failing.
void GameController::onFirstFrame() { reconnectTries = 0; }

void GameController::onServerTime(std::int64_t time) { serverTime = time; }

// Takes ownership and only queues, so no handler runs on the caller's thread. The lock is the one
// that queuedMessageCount and resetDisconnect take.
void GameController::receiverMessage(std::unique_ptr<Message> message) {
  const std::lock_guard lock(mutexGame_);
  messages_.push_back(std::move(message));
}

void GameController::onDisConnect() {
  engine::log("----GameController::onDisConnect()----");
  isConnecting = false;
  // A loss during a log-out is expected: it is noted in pendingLogout and not reported as a lost
  // connection.
  if (isLoggingOut) {
    pendingLogout = true;
  } else {
    CSocketClient::statusConnectSocket = ConnectionStatus::Lost;
  }
}

std::size_t GameController::queuedMessageCount() const {
  const std::lock_guard lock(mutexGame_);
  return messages_.size();
}

std::string GameController::ownNick() const { return player.getNick(); }

// The number may be left over from an earlier table, so it counts only while a table layer exists.
std::optional<int> GameController::currentTableId() const { return tableLayer ? std::optional(tableId) : std::nullopt; }

// Login and reconnect

void GameController::connectForLogin(std::function<void()> sendLogin) {
  // Empties the record at once, so a caller that wants to keep credentials in it must store them
  // after this call.
  player = {};
  socialLogin = false;
  connect(isConnecting, std::move(sendLogin));
}

void GameController::onLoginClick(const std::string& nick, const std::string& password, const std::string& deviceId,
                                  bool remember) {
  // Copied first: the arguments may belong to the record that is about to be replaced.
  Entity::Player account;
  account.setNick(Util::easytolowerstr(nick));
  account.setPassword(password);
  rememberLogin = remember;
  // The closure holds its own copies, because it runs later and on another thread than this
  // method.
  connectForLogin([account, deviceId] {
    SendData::onLoginFacebook(account.getNick(), account.getPassword(), "", "", deviceId, false);
  });
  // Stored only now, since connectForLogin has just emptied the record. reConnectServer takes the
  // nick and password from here.
  player = std::move(account);
}

void GameController::reConnectServer() {
  engine::log("GameController::reConnectServer()");
  // One attempt at a time: a second call would shut down the connection that the first is opening.
  if (isReconnecting) return;
  ++reconnectTries;
  reconnectDialogTimer_ = 0;
  addLoading();
  forgetJoinRequests();

  engine::log("Server auto reconnect");
  // Nick, password and time are copied now, on the calling thread, so the sending callback never
  // touches the player record.
  connect(isReconnecting, [nick = player.getNick(), password = player.getPassword(), time = serverTime.load()] {
    engine::log("LasttimeRe: ", time);
    SendData::onReconnect(nick, password, time);
  });
}

void GameController::routeConnection(Routes& routes) {
  routes.on(SubCommand::Reconnect, &GameController::onReconnectSuccess);
  routes.on(SubCommand::ServerTime, [this](Message& message) { serverTime = MyIO::readLong(&message); });
  routes.on(SubCommand::DisconnectByServer, [this](Message&) {
    engine::log("Protocol::CMD_DISCONNECT_BY_SERVER");
    onDisConnectByUser();
  });
}

void GameController::onReconnectSuccess(Message& message) {
  const bool accepted = MyIO::readByte(&message) == 1;
  engine::log("GameController::onReconnectSuccess(", accepted ? 1 : 0, ")");
  // A refused reconnect cannot be continued, so it takes the same path as a log-out, back to the
  // login screen.
  if (!accepted) return onDisConnectByUser();

  reconnectTries = 0;
  // The reconnect cleared the flags by which the list on screen accepts its refreshes.
  if (screenId == ScreenId::RoomList) isJoinGame = true;
  // Needed because reConnectServer called forgetJoinRequests, which cleared both flags.
  if (screenId == ScreenId::TableList) isJoinRoom = true;
}

// Log-out

void GameController::logOut() {
  // The exchange lets only the first call through; resetDisconnect clears the flag again at the
  // end of the log-out path.
  if (isLoggingOut.exchange(true)) return;
  SendData::onLogOut();
  // The closure adds up the seconds it is handed, so the wait ends even when the request can't be
  // written.
  every(LogOutTimer, 0, [this, waited = 0.0F](float seconds) mutable {
    waited += seconds;
    if (!connection().hasUnwrittenRequests() || waited >= LogOutWaitSeconds) onDisConnectByUser();
  });
}

void GameController::onDisConnectByUser() {
  engine::log("----GameController::onDisConnectByUser()---");
  // Also reached without a log-out, by a server's order or a refused reconnect; an absent timer is
  // then simply nothing to stop.
  cancelTimer(LogOutTimer);
  screenId = ScreenId::Login;
  // Once this returns no thread of the connection is left to send, to queue a message or to report.
  connection().shutdown();
  CSocketClient::statusConnectSocket = ConnectionStatus::Idle;

  removeScreens();
  resetDisconnect();
  showLoginScreen();
}

void GameController::removeScreens() {
  closeTable();
  stopActions();
  // A copy is walked, because removing a child changes the list itself.
  const auto leaving = children();
  for (const auto& child : leaving) {
    // The notice line and the keyboard are built once with the controller and must outlive every
    // log-out.
    if (child != runTextLayer && child != input::Keyboard::getInstance()) remove(child);
  }
  dialogStack.clear();

  roomScreen = nullptr;
  tableScreen = nullptr;
  mainScreen = nullptr;
  friendScreen = nullptr;
  mailScreen = nullptr;
  bangXepHangLayer = nullptr;
  userInfoPopup = nullptr;
  likePageDialog = nullptr;
  shopScreen = nullptr;
  NapXuScreen = nullptr;
  freeScreen = nullptr;
  otherGameLayer = nullptr;
  footballScreen = nullptr;
  bettingScreen = nullptr;
  kqxsScreen = nullptr;
  // Comes after the removals, so that screens which have just left the scene are dropped from the
  // history.
  current.dropDeparted();
}

void GameController::resetDisconnect() {
  {
    // Held for the queue alone, and released before the rest of the state is reset.
    const std::lock_guard lock(mutexGame_);
    messages_.clear();
  }
  isConnecting = isReconnecting = isLoggingOut = pendingLogout = false;
  reconnectTries = 0;
  // NoTable stays as it is; either of the other states starts again as Slow.
  if (wifiState != WifiState::NoTable) wifiState = WifiState::Slow;

  player = {};
  pendingItemId = -1;
  hasUnreadMail = false;

  textQueue.clear();
  isShowNews = false;
  resetNotify();

  gameid = GameId::TienLenMienNam;
  currentRoom = roomBeforeJoin = nullptr;
  forgetJoinRequests();
  directJoin = isRequestServer = false;
  invitationQueue.clear();
  invitationDue = false;

  chargeMoney.reset();
  smsListReady = isShowBetting = rateOfferPending = false;

  SessionState::resetAll();
}

void GameController::showLoginScreen() {
  if (!menuScreen) return;
  menuScreen->removeChildren();
  // Set before the rebuild runs, so that the rebuild can tell a return from the first showing.
  menuScreen->returned = true;
  rebuildMenuScreen_();
  current = menuScreen;
  add(menuScreen);
}

}  // namespace Controller
