#include "controller/GameController.h"
#include "controller/Routes.h"
#include "network/wire/SendData.h"

namespace Controller {

void GameController::routeLobby(Routes& routes) {
  routes.on(Command::OwnMoney, &GameController::onMoneyMe);
  routes.on(Command::OwnAvatar, &GameController::onAvatarMe);
  routes.on(Command::UnreadMail, &GameController::onUnReadMessage);
  routes.on(Command::ExchangeRates, &GameController::onGetTLNapXu);
  routes.on(Command::SmsList, &GameController::onInfoSMS);
}

void GameController::sendExitRoom() { SendData::onExitRoom(); }

}  // namespace Controller
