/*
 * Sorts the replies of the games in which cards are thrown, drawn, eaten and laid down. Some
 * commands are routed straight to a table method, while the game handlers first look for a refusal
 * at the start of the message. An accepted move goes on to the table, and a refused one ends in a
 * dialog. Whether the message is rewound in between depends on the command, and the table's
 * readers rely on it.
 */
#include "controller/GameController.h"
#include "controller/Routes.h"
#include "network/wire/MyIO.h"
#include "table/PlayLayer.h"

namespace Controller {

namespace {

/// In place of the thrower's nick, when the throw was refused.
constexpr std::string_view RefusedThrow = "f";

/// Hands the whole message to the table, unless it starts with the byte of a refusal.
bool forwardUnlessRefused(void (PlayLayer::*event)(Message&), Message& message) {
  if (MyIO::readByte(&message) == -1) return false;
  message.rewind();
  PlayLayer::forward(event, message);
  return true;
}

}  // namespace

void GameController::routeDiscardGames(Routes& routes) {
  routes.on(Command::BaoXam, PlayLayer::route(&PlayLayer::onBaoXamNew));
  routes.on(SubCommand::HuyBao, &GameController::onHuyBao);

  routes.on(SubCommand::CheckPhom, PlayLayer::route(&PlayLayer::onCheckPhom));
  routes.on(SubCommand::ArrangeCards, PlayLayer::route(&PlayLayer::onArrangeCardPhom));
  routes.on(SubCommand::CheckEatPhom, PlayLayer::route(&PlayLayer::onCheckEatPhom));
  routes.on(SubCommand::ExtraHaPhom, PlayLayer::route(&PlayLayer::onExtraHaPhom));
  routes.on(SubCommand::CheckPhomTay, PlayLayer::route(&PlayLayer::onCheckPhomTay));
}

void GameController::onHuyBao(Message& message) {
  const auto nick = MyIO::readString(&message);
  const bool declined = MyIO::readBoolean(&message);
  if (auto* table = PlayLayer::seatedTable()) {
    // The table hears of both outcomes through this call, and the flag only chooses the event that
    // follows: true gives `HuyBao`, false `BaoSam`.
    table->onHuyBao(nick);
    table->onExtraGamePlay(declined ? SeatEvent::HuyBao : SeatEvent::BaoSam, nick);
  }
}

void GameController::tienLenMienNamHandler(Message& message, Command command) {
  if (command != Command::FireCard) return;
  // This game marks a refusal by a text instead of a byte. Any other text is the thrower's nick,
  // which the table reads again after the rewind.
  if (MyIO::readString(&message) == RefusedThrow) return onFireCardFail();
  message.rewind();
  PlayLayer::forward(&PlayLayer::onFireCardNew, message);
}

void GameController::phomHandler(Message& message, Command command) {
  switch (command) {
    case Command::FireCard:
      if (!forwardUnlessRefused(&PlayLayer::onFireCardPhom, message)) onFireCardFail();
      break;
    case Command::DrawCard:
      if (!forwardUnlessRefused(&PlayLayer::onGetCardNocSuccessPhom, message)) onGetCardNocFail();
      break;
    case Command::EatCard:
      if (!forwardUnlessRefused(&PlayLayer::onEatCardSuccess, message)) onEatCardFail();
      break;
    case Command::DropPhom:
      // Cleared for either outcome, since the answer to the request has arrived.
      isRequestServer = false;
      // Here zero is the refusal, and the byte is a mere flag: the message is not rewound, so the
      // table reads on behind it.
      return MyIO::readByte(&message) != 0 ? PlayLayer::forward(&PlayLayer::onDropPhomSuccess, message)
                                           : onDropPhomFail();
    case Command::AttachCard: return PlayLayer::forward(&PlayLayer::onAttachCard, message);
    case Command::BalanceCard: return PlayLayer::forward(&PlayLayer::onBalanceCard, message);
    case Command::InfoMom: return PlayLayer::forward(&PlayLayer::onInfoMom, message);
    case Command::InfoU:
      // It must still be read, because the table starts at what follows it.
      MyIO::readByte(&message);  // not used
      return PlayLayer::forward(&PlayLayer::onInfoU, message);
    default: break;
  }
}

void GameController::onFireCardFail() { addDialog("Không đánh được"); }

// Also the answer to a refused draw in `xiToHandler`.
void GameController::onGetCardNocFail() { addDialog("Không thể rút"); }

void GameController::onEatCardFail() { addDialog("Không thể ăn"); }

void GameController::onDropPhomFail() {
  // The table is told as well, if the player is seated at one; the dialog appears in either case.
  if (auto* table = PlayLayer::seatedTable()) table->onDropPhomFail();
  addDialog("Không thể hạ");
}

}  // namespace Controller
