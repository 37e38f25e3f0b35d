#include "controller/GameController.h"
#include "controller/Routes.h"
#include "network/wire/SendData.h"

namespace Controller {

void GameController::routeLobby(Routes&) {}

void GameController::sendExitRoom() { SendData::onExitRoom(); }

}  // namespace Controller
