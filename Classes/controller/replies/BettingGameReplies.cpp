/*
 * Receives the replies of the games played by staking and forwards them to the table. The handlers
 * pick the table's method by command and ignore commands they do not know. Refusals end in a
 * dialog here, without reaching the table.
 */
#include "controller/GameController.h"
#include "controller/Routes.h"
#include "network/wire/MyIO.h"
#include "table/PlayLayer.h"

namespace Controller {

void GameController::routeBettingGames(Routes& routes) {
  routes.on(Command::StartBetting, &GameController::onStartBetting);
}

// No table acts on the opening of the betting; only its refusal shows.
void GameController::onStartBetting(Message& message) {
  if (!MyIO::readBoolean(&message)) addDialog(MyIO::readString(&message));
}

// The variants of a bet, a follow and a raise share one table method each, so their messages must
// have the same layout.
void GameController::xiToHandler(Message& message, Command command) {
  switch (command) {
    case Command::DrawCard:
      // The first byte is only peeked at: -1 is a refusal, and anything else belongs to the
      // table's data, hence the rewind.
      if (MyIO::readByte(&message) == -1) return onGetCardNocFail();
      message.rewind();
      return PlayLayer::forward(&PlayLayer::onGetCardNocSuccessNew, message);
    case Command::SkipTurn: return PlayLayer::forward(&PlayLayer::onNickSkipNew, message);
    case Command::Bet:
    case Command::BetLieng: return PlayLayer::forward(&PlayLayer::onNickCuocNew, message);
    case Command::Follow:
    case Command::FollowLieng: return PlayLayer::forward(&PlayLayer::onNickTheoNew, message);
    case Command::Raise:
    case Command::RaiseLieng: return PlayLayer::forward(&PlayLayer::onAddMoreMoneyNew, message);
    default: break;
  }
}

void GameController::baiCaoHandler(Message& message, Command command) {
  switch (command) {
    case Command::Stake: return onUpdateBetMoneyPlayer(message);
    case Command::OpenCard: return PlayLayer::forward(&PlayLayer::onOpenCardNew, message);
    default: break;
  }
}

void GameController::onUpdateBetMoneyPlayer(Message& message) {
  const auto nick = MyIO::readString(&message);
  const std::int64_t stake = MyIO::readLong(&message);
  // Without a seated table the stake is dropped.
  if (auto* table = PlayLayer::seatedTable()) table->onUpdateBetMoneyPlayer(nick, stake);
}

}  // namespace Controller
