#include "controller/GameController.h"
#include "controller/Routes.h"
#include "network/wire/MyIO.h"

namespace Controller {

void GameController::routeBettingGames(Routes&) {}

void GameController::xiToHandler(Message& message, Command command) {
  switch (command) {
    case Command::DrawCard:
      if (MyIO::readByte(&message) == -1) return onGetCardNocFail();
      break;
    default: break;
  }
}

void GameController::baiCaoHandler(Message&, Command) {}

}  // namespace Controller
