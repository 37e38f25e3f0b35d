/*
 * Sends each server message to its handler. buildRoutes fills one table with the handlers of all
 * areas; serviceMessage looks a command up there and falls back to the handler of the current
 * game. An extended command carries a second number, which is looked up in the same table.
 */
#include "Base/NumberUtil.h"
#include "Base/SceneOrder.h"
#include "Base/ToastCustom.h"
#include "controller/GameController.h"
#include "controller/Routes.h"
#include "engine/Log.h"
#include "lobby/lists/ListRoomLayer.h"
#include "network/wire/MyIO.h"
#include "network/wire/Status.h"

namespace Controller {

void GameController::buildRoutes() {
  routes_ = std::make_unique<Routes>(*this);
  auto& routes = *routes_;
  // Reading the number here moves the message on, so the handler starts at its own fields.
  routes.on(Command::Extended,
            [this](Message& message) { serviceMessageNew(message, SubCommand{MyIO::readInt(&message)}); });
  // A popup waits until the open dialog closes, whereas a server message goes through addDialog,
  // which doesn't wait and also clears isRequestServer.
  routes.on(Command::Popup, [this](Message& message) { showPopup(MyIO::readString(&message)); });
  routes.on(Command::ServerMessage, [this](Message& message) { onMessageServer(MyIO::readString(&message)); });

  routeConnection(routes);
  routeLogin(routes);
  routeNotices(routes);
  routeLobby(routes);
  routeTable(routes);
  routeInvitations(routes);
  routeDiscardGames(routes);
  routeBettingGames(routes);
  routeSocial(routes);
  routeShop(routes);
  routeSideGames(routes);
}

// Any message shows that the server is there, also one that nothing handles: that is all the ping is for.
void GameController::serviceMessage(Message& message) {
  if (roomScreen) roomScreen->entered = false;
  removeByTag(tag::Disconnect);
  lastReceiveTime = Util::systemCurrentMilisecond();
  const auto command = message.getCommand();
  engine::log("CMD NEW : ", command);
  // Done before the delivery, so that a handler can put up a new loading overlay and keep it.
  removeLoading();

  // The shared routes have precedence: a command registered there never reaches a game's handler.
  if (!routes_->deliver(command, message)) routeByGame(message, command);
}

void GameController::serviceMessageNew(Message& message, SubCommand subCommand) {
  engine::log("CMD NEW : ", subCommand);
  // The result is not used: a sub-command without a route has no fallback by game.
  routes_->deliver(subCommand, message);
}

// The games use some command numbers in different ways.
void GameController::routeByGame(Message& message, Command command) {
  switch (gameid) {
    case GameId::TienLenMienNam:
    case GameId::TienLenMienBac:
    case GameId::TienLenMienNamThuong:
    case GameId::Xam: return tienLenMienNamHandler(message, command);
    case GameId::Phom: return phomHandler(message, command);
    case GameId::XiTo:
    case GameId::Lieng: return xiToHandler(message, command);
    case GameId::BaCay:
    case GameId::BaiCao: return baiCaoHandler(message, command);
  }
}

void GameController::onMessageServer(const std::string& text) { addDialog(text); }

// The fields are read in the order they were written: status, text, then whatever readChange
// takes. The callback must therefore not run before the text is read.
void GameController::settleAnswer(Message& message, const std::function<std::int64_t()>& readChange) {
  const int status = MyIO::readInt(&message);
  const auto text = MyIO::readString(&message);
  // A refusal leaves the rest unread and the balance alone.
  if (status == StatusRefused) return ToastCustom::show(this, text);
  changeOwnMoney(readChange());
  onMessageServer(text);
}

}  // namespace Controller
