#include "Base/NumberUtil.h"
#include "controller/GameController.h"
#include "controller/Routes.h"
#include "network/wire/MyIO.h"

namespace Controller {

namespace {

/// What the server has booked of a football bet; as it stands, a refusal.
struct BookedBet {
  int market = -1;
  int option = -1;
  int amount = 0;
};

}  // namespace

void GameController::routeSideGames(Routes& routes) {
  routes.on(SubCommand::BetFootball, &GameController::onFootballBetAnswer);
  routes.on(SubCommand::BetLottery, &GameController::onLotteryBetAnswer);
  routes.on(Command::BuyLoto, [this](Message& message) {
    if (MyIO::readByte(&message) == 0) onBuyLotoFail(MyIO::readString(&message));
  });
}

void GameController::onFootballBetAnswer(Message& message) {
  BookedBet bet;
  settleAnswer(message, [&] {
    bet = {MyIO::readInt(&message), MyIO::readInt(&message), MyIO::readInt(&message)};
    return -std::int64_t{bet.amount};
  });
}

void GameController::onLotteryBetAnswer(Message& message) {
  settleAnswer(message, [&] { return Util::saturatingSubtract(0, MyIO::readLong(&message)); });
}

void GameController::onBuyLotoFail(const std::string& text) { addDialog(text); }

}  // namespace Controller
