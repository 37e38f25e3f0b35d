/*
 * Takes the server's answers to slot spins, football bets and lottery bets, and passes the lists
 * and histories of these games on to their screens. A spin or bet is settled first, whether or not
 * its screen is still there, and the screen hears of it afterwards. Lists, stakes and histories
 * touch no money, so they are dropped when their screen is absent.
 */
#include "Base/NumberUtil.h"
#include "controller/GameController.h"
#include "controller/Routes.h"
#include "network/wire/MyIO.h"
#include "network/wire/Status.h"
#include "sidegames/SideElements.h"
#include "sidegames/football/BettingScreen.h"
#include "sidegames/football/FootballScreen.h"
#include "sidegames/football/HistoryFootballScreen.h"
#include "sidegames/lottery/BettingXSScreen.h"
#include "sidegames/lottery/HistoryXSScreen.h"
#include "sidegames/lottery/KQXSScreen.h"
#include "sidegames/slot/SlotMachine.h"

namespace Controller {

void GameController::routeSideGames(Routes& routes) {
  routes.on(SubCommand::SlotMachine, &GameController::onSlotMachineResult);
  routes.on(SubCommand::BetFootball, &GameController::onFootballBetAnswer);
  routes.on(SubCommand::BetLottery, &GameController::onLotteryBetAnswer);
  routes.on(Command::BuyLoto, [this](Message& message) {
    // Only status 0 carries a text to show; any other status is ignored.
    if (MyIO::readByte(&message) == 0) onBuyLotoFail(MyIO::readString(&message));
  });

  // These three screens open others, and get their replies while they wait underneath.
  routes.on(SubCommand::ListMatches, [this](Message& message) {
    if (footballScreen) footballScreen->onGetListMatch(message);
  });
  routes.on(SubCommand::MatchStakes, [this](Message& message) {
    if (bettingScreen) bettingScreen->onGetMoneyUsrBet(message);
  });
  routes.on(SubCommand::LotteryResults, [this](Message& message) {
    if (kqxsScreen) kqxsScreen->onReceiverGetResultKQXS(message);
  });

  // A history is shown only if its screen is the current one when the reply comes.
  routes.on(SubCommand::FootballHistory, [this](Message& message) {
    if (auto* screen = current.as<HistoryFootballScreen>()) screen->onGetListMatch(message);
  });
  routes.on(SubCommand::LotteryHistory, [this](Message& message) {
    if (auto* screen = current.as<HistoryXSScreen>()) screen->onReceiverGetHistoryXs(message);
  });
}

void GameController::onSlotMachineResult(Message& message) {
  std::optional<SpinSettlement> settlement;
  if (MyIO::readInt(&message) == StatusRefused) {
    sidegames::refuse(MyIO::readString(&message));
  } else {
    // Braces evaluate the two reads from left to right, which the arguments of a call would not
    // guarantee.
    settlement = SpinSettlement{MyIO::readLong(&message), MyIO::readLong(&message)};
    changeOwnMoney(Util::saturatingSubtract(settlement->credit, settlement->debit));
  }
  // Runs after a refusal too, with an empty settlement, so that the turn ends either way.
  if (auto* screen = current.as<SlotMachine>()) screen->finishTurn(settlement);
}

void GameController::onFootballBetAnswer(Message& message) {
  std::optional<BookedBet> bet;
  settleAnswer(message, [&] {
    bet = BookedBet{MyIO::readInt(&message), MyIO::readInt(&message), MyIO::readInt(&message)};
    // Widened before the minus sign, since the lowest 32-bit value has no positive counterpart. A
    // bet of 500 gives -500.
    return -std::int64_t{bet->amount};
  });
  if (bettingScreen) bettingScreen->onReceiverBetMatch(bet);
}

void GameController::onLotteryBetAnswer(Message& message) {
  settleAnswer(message, [&] { return Util::saturatingSubtract(0, MyIO::readLong(&message)); });
  if (auto* screen = current.as<BettingXSScreen>()) screen->onReceiverBetXSMB();
}

void GameController::onBuyLotoFail(const std::string& text) { addDialog(text); }

}  // namespace Controller
