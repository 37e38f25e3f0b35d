// What the server tells of the player's own account after a login and whenever it changes: balance, avatar, unread
// mail and the ways to top up.

#include "Base/PictureUtil.h"
#include "controller/GameController.h"
#include "lobby/MainLayer.h"
#include "network/wire/MyIO.h"
#include "table/PlayLayer.h"

namespace Controller {
namespace {

/// Up to this balance the player is offered free chips.
constexpr std::int64_t LowBalance = 49'999;

}  // namespace

// Stores the new balance and decides on the free chips: 49,999 still makes the offer due, 50,000
// withdraws it. A low balance changes nothing while betting is hidden.
void GameController::onMoneyMe(Message& message) {
  const std::int64_t balance = MyIO::readLong(&message);
  player.setMoney(balance);
  isXUpdateMoneyPlayer = true;
  if (tableLayer) tableLayer->showOwnMoney(balance);

  if (balance > LowBalance) {
    earnOfferState = EarnOffer::None;
  } else if (isShowBetting) {
    earnOfferState = EarnOffer::Due;
  }
}

void GameController::onAvatarMe(Message& message) {
  // Not used, but it must be read to reach the avatar's numbers behind it.
  MyIO::readString(&message);
  const int avatarId = MyIO::readShort(&message);
  const int avatarGroup = MyIO::readByte(&message);

  ownInfo().avatarId = avatarId;
  ownInfo().avatarGroup = avatarGroup;
  if (mainScreen) mainScreen->addAvatar();
}

void GameController::onUnReadMessage(Message& message) {
  unreadCount = MyIO::readInt(&message);
  if (unreadCount <= 0) return;
  hasUnreadMail = true;
  if (auto* lobby = current.as<MainLayer>()) lobby->onNewMessage();
}

void GameController::onGetTLNapXu(Message& message) {
  // The byte in front is the number of texts that follow. An empty list hides betting, and an ad
  // is shown instead.
  exchangeRates = readList(message, MyIO::readByte(&message), MyIO::readString);
  isShowBetting = !exchangeRates.empty();
  if (!isShowBetting) return UtilAd::showAd();

  // Only an undecided offer becomes due here, so one that a higher balance has withdrawn stays
  // withdrawn.
  if (ownInfo().money <= LowBalance && earnOfferState == EarnOffer::Undecided) earnOfferState = EarnOffer::Due;
  if (rateOfferPending) showRateOtherApp();
  if (mainScreen) mainScreen->showSupportPurchase();
}

void GameController::onInfoSMS(Message& message) {
  Entity::ChargeMoney choices;
  // Each choice is a label, a syntax and a number, in that order; the three lists stay parallel,
  // so one index fits all.
  for (int left = MyIO::readByte(&message); left > 0; --left) {
    choices.labels.push_back(MyIO::readString(&message));
    choices.syntaxes.push_back(MyIO::readString(&message));
    choices.numbers.push_back(std::to_string(MyIO::readShort(&message)));
  }

  // Replaced only after the whole message was read, so a read that throws leaves the earlier
  // choices intact.
  chargeMoney = std::move(choices);
  smsListReady = true;
  invitationQueue.clear();
  textQueue.clear();
}

}  // namespace Controller
