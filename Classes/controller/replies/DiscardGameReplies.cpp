#include "controller/GameController.h"
#include "controller/Routes.h"
#include "network/wire/MyIO.h"
#include "table/PlayLayer.h"

namespace Controller {

namespace {

/// In place of the thrower's nick, when the throw was refused.
constexpr std::string_view RefusedThrow = "f";

bool isRefusal(Message& message) { return MyIO::readByte(&message) == -1; }

}  // namespace

void GameController::routeDiscardGames(Routes& routes) {
  routes.on(Command::BaoXam, PlayLayer::route(&PlayLayer::onBaoXamNew));
  routes.on(SubCommand::HuyBao, &GameController::onHuyBao);
}

void GameController::onHuyBao(Message& message) {
  const auto nick = MyIO::readString(&message);
  const bool declined = MyIO::readBoolean(&message);
  if (auto* table = PlayLayer::seatedTable()) {
    table->onHuyBao(nick);
    table->onExtraGamePlay(declined ? SeatEvent::HuyBao : SeatEvent::BaoSam, nick);
  }
}

void GameController::tienLenMienNamHandler(Message& message, Command command) {
  if (command != Command::FireCard) return;
  if (MyIO::readString(&message) == RefusedThrow) return onFireCardFail();
  message.rewind();
  PlayLayer::forward(&PlayLayer::onFireCardNew, message);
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
