/*
 * Handles the answers to signing in and registering, and the offers of an update, an activation or
 * a tabbed dialog that the server sends. An accepted login is read whole into a LoginReply, which
 * apply copies to the controller and the player's own info. After that onLoginSuccess moves to the
 * lobby, writes the login files and tells the host. Offers go through showOffer, whose callback
 * keeps the texts it needs, since the message is not there any more when the player taps.
 */
#include "Base/GenericDialogs.h"
#include "controller/FileOperation.h"
#include "controller/GameController.h"
#include "controller/LoginFile.h"
#include "controller/Routes.h"
#include "controller/Sms.h"
#include "controller/host/Host.h"
#include "engine/Log.h"
#include "lobby/login/MenuLayer.h"
#include "lobby/login/TabLoginDialog.h"
#include "network/wire/MyIO.h"
#include "shop/PendingPurchases.h"

namespace Controller {
namespace {

constexpr int LoginAccepted = 1;
constexpr std::string_view LoginCountFile = "loginCount.tmp";

// The type alone decides how many numbers are read, because the wire carries no count here.
// Changing the size of such an array on the controller therefore changes where all later fields
// are read.
template <class Numbers>
Numbers readInts(Message& message) {
  Numbers numbers{};
  for (auto& number : numbers) number = MyIO::readInt(&message);
  return numbers;
}

// Fills the table row by row: two rows of three take six numbers, the first three of them for row
// 0.
template <class Table>
Table readRows(Message& message) {
  Table rows{};
  for (auto& row : rows) row = readInts<typename Table::value_type>(message);
  return rows;
}

/// What follows the status of an accepted login. The fields read themselves, so their order is that of the wire.
struct LoginReply {
  // Must stay the first member. Members are initialised in the order of their declaration, and the
  // others read through this reference.
  Message& message;
  bool showChargeAlert = MyIO::readBoolean(&message);
  std::string imageUrlBase = MyIO::readString(&message);
  std::string nick = MyIO::readString(&message);
  std::string displayName = MyIO::readString(&message);
  int level = MyIO::readInt(&message);
  std::string rateAppPackage = MyIO::readString(&message);
  std::string rateComments = MyIO::readString(&message);
  std::string hostLoginText = MyIO::readString(&message);
  // The type is borrowed from the controller, so the length read here and the array that apply
  // assigns to cannot drift apart.
  decltype(GameController::chipAmounts) chipAmounts = readInts<decltype(chipAmounts)>(message);
  int adReward = MyIO::readInt(&message);
  int levelProgress = MyIO::readInt(&message);
  int levelProgressMax = MyIO::readInt(&message);
  int cardBonusFactor = MyIO::readInt(&message);
  int slotWinRate = MyIO::readInt(&message);
  int smsBonusFactor = MyIO::readInt(&message);
  decltype(GameController::slotPayTable) slotPayTable = readRows<decltype(slotPayTable)>(message);
  int shareReward = MyIO::readInt(&message);
  std::string shareLink = MyIO::readString(&message);
};

// Plain copying: the message has been read to its end by now, so the order of these lines is free,
// unlike that of the fields in LoginReply.
void apply(const LoginReply& reply, GameController& controller) {
  auto& info = controller.ownInfo();
  info.nick = reply.nick;
  info.displayName = reply.displayName;
  info.level = reply.level;
  info.levelProgress = reply.levelProgress;
  info.levelProgressMax = reply.levelProgressMax;

  controller.showChargeAlert = reply.showChargeAlert;
  controller.imageUrlBase = reply.imageUrlBase;
  controller.rateAppPackage = reply.rateAppPackage;
  controller.rateComments = reply.rateComments;
  controller.hostLoginText = reply.hostLoginText;
  controller.chipAmounts = reply.chipAmounts;
  controller.adReward = reply.adReward;
  controller.cardBonusFactor = reply.cardBonusFactor;
  controller.slotWinRate = reply.slotWinRate;
  controller.smsBonusFactor = reply.smsBonusFactor;
  controller.slotPayTable = reply.slotPayTable;
  controller.shareReward = reply.shareReward;
  controller.shareLink = reply.shareLink;
}

// Only the yes button gets a callback, so a refusal sends nothing from here.
void showOffer(const std::string& question, Callback onYes) {
  const auto dialog = make<YesNoDialog>(question, "Có", "Không", std::move(onYes));
  dialog->useBaseTouch = false;
  showDialog(dialog, tag::Question);
  controller().addTrans();
}

}  // namespace

void GameController::routeLogin(Routes& routes) {
  routes.on(Command::Login, [this](Message& message) {
    // The status byte decides how the rest is read: after 1 comes a whole LoginReply, after any
    // other value a text with the reason.
    MyIO::readByte(&message) == LoginAccepted ? onLoginSuccess(message) : onLoginFail(MyIO::readString(&message));
  });
  // Here any status but zero means success, while a login needs exactly 1.
  routes.on(Command::Register,
            [this](Message& message) { MyIO::readByte(&message) != 0 ? onRegSuccess() : onRegFail(); });
  routes.on(Command::UpdateVersion, &GameController::onUpdateVersion);
  routes.on(Command::UpdateVersionAlias, &GameController::onUpdateVersion);
  routes.on(SubCommand::InformActive, &GameController::onInformActive);
  routes.on(SubCommand::TabDialog, &GameController::onTabDialog);
}

void GameController::getDeviceId() {
  engine::log("static method getDeviceId");
  deviceId = host()->getIdentificationDevice();
  engine::log("deviceID: ***");  // it is all that a play-now account needs to sign in
}

RememberedLogin GameController::readRememberedLogin() const { return LoginFile::read(); }

void GameController::onLoginSuccess(Message& message) {
  // Comes first because later steps use what it stores; the host, for one, is given hostLoginText.
  apply(LoginReply{message}, *this);
  ++loginCount;
  inviteSetting = socialLogin = false;
  removeLoadingPending = true;

  // A repeated reply starts over from a new lobby.
  if (screenId != ScreenId::Login) removeScreens();
  if (menuScreen) menuScreen->changeScreen(MenuLayer::OpenLobby);

  // Written after the count was raised, so the file includes this login.
  FileOperation::saveFile(LoginCountFile, std::to_string(loginCount));
  // A trial player's nick and password are not written to the file.
  if (!isPlayTrial) LoginFile::save({player.getNick(), player.getPassword(), socialLogin, rememberLogin});
  isLoggingOut = isConnecting = false;
  host()->onLoginSuccess(hostLoginText);
  // No purchase has been answered yet; this sends the first one that still waits.
  Util::checkListPurchaseValidate(-1, "-1-1");
}

void GameController::onLoginFail(const std::string& reason) {
  isConnecting = false;
  showPopup(reason);
}

void GameController::onRegSuccess() { addDialog("Đăng ký thành công!"); }

void GameController::onRegFail() { addDialog("Đăng ký thất bại!"); }

void GameController::onUpdateVersion(Message& message) {
  MyIO::readByte(&message);  // the kind of update; all are offered alike
  // The link precedes the question on the wire, so it is read first and held until the dialog has
  // been built.
  auto link = MyIO::readString(&message);
  const auto question = MyIO::readString(&message);
  // The host opens only web and store addresses.
  showOffer(question, [link = std::move(link)] { host()->openLinkWeb(link); });
}

void GameController::onInformActive(Message& message) {
  const auto question = MyIO::readString(&message);
  // The capture reads the text now, when the message arrives. A read in the body would run at the
  // tap, after the handler has returned.
  showOffer(question, [text = MyIO::readString(&message)] { Sms::prepareActivation(text); });
}

void GameController::onTabDialog(Message& message) {
  auto tabs = readList(message, MyIO::readInt(&message), [](Message* row) {
    // Both strings are read inside braces, which keeps them in wire order.
    return TabLoginDialog::Tab{MyIO::readString(row), MyIO::readString(row)};
  });
  // An empty list opens no dialog.
  if (!tabs.empty()) showDialog(make<TabLoginDialog>(std::move(tabs)), tag::OkDialog);
}

}  // namespace Controller
