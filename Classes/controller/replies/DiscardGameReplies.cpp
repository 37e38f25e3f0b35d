#include "controller/GameController.h"
#include "controller/Routes.h"
#include "network/wire/MyIO.h"

namespace Controller {

namespace {

/// In place of the thrower's nick, when the throw was refused.
constexpr std::string_view RefusedThrow = "f";

bool isRefusal(Message& message) { return MyIO::readByte(&message) == -1; }

}  // namespace

void GameController::routeDiscardGames(Routes&) {}

void GameController::tienLenMienNamHandler(Message& message, Command command) {
  switch (command) {
    case Command::FireCard:
      if (MyIO::readString(&message) == RefusedThrow) return onFireCardFail();
      break;
    default: break;
  }
}

void GameController::phomHandler(Message& message, Command command) {
  switch (command) {
    case Command::FireCard:
      if (isRefusal(message)) return onFireCardFail();
      break;
    case Command::DrawCard:
      if (isRefusal(message)) return onGetCardNocFail();
      break;
    case Command::EatCard:
      if (isRefusal(message)) return onEatCardFail();
      break;
    case Command::DropPhom: isRequestServer = false; break;
    default: break;
  }
}

void GameController::onFireCardFail() { addDialog("Không đánh được"); }

void GameController::onGetCardNocFail() { addDialog("Không thể rút"); }

void GameController::onEatCardFail() { addDialog("Không thể ăn"); }

}  // namespace Controller
