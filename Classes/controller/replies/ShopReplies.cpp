#include "Base/BaseLayer.h"
#include "Base/TextUtil.h"
#include "controller/GameController.h"
#include "controller/Routes.h"
#include "controller/host/Host.h"
#include "engine/Random.h"
#include "network/wire/MyIO.h"

namespace Controller {

void GameController::routeShop(Routes& routes) {
  routes.on(SubCommand::RateOffer, &GameController::onRateOffer);
  routes.on(SubCommand::ClaimFreeCoin, &GameController::onFreeCoinAnswer);
  routes.on(SubCommand::JoinBestEvent, &GameController::onBestEventAnswer);
}

void GameController::onFreeCoinAnswer(Message& message) {
  settleAnswer(message, [&] { return MyIO::readInt(&message); });
}

void GameController::onBestEventAnswer(Message& message) {
  settleAnswer(message, [&] { return -std::int64_t{MyIO::readInt(&message)}; });
}

void GameController::onRateOffer(Message& message) {
  auto title = MyIO::readString(&message);
  auto package = MyIO::readString(&message);
  const int reward = MyIO::readInt(&message);
  rateOfferComments = MyIO::readString(&message);
  rateOfferTitle = std::move(title);
  rateOfferPackage = std::move(package);
  rateOfferReward = reward;
  rateOfferPending = true;
}

void GameController::onClickRateApp() {
  if (current) current->enableControl();
  auto comments = Util::split(rateOtherApp ? rateOfferComments : rateComments, "|");
  if (comments.size() > 1 && comments.back().empty()) comments.pop_back();
  const auto& comment = comments[engine::randomInt(0, static_cast<int>(comments.size()) - 1)];
  host()->addPkWithCm(rateOtherApp ? rateOfferPackage : rateAppPackage, comment + " nick_" + player.getNick());
}

}  // namespace Controller
