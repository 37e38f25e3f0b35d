/*
 * Steers the betting of a hand that is played in streets, with the chips swept into the pot
 * between them. The base class calls the hooks here while it handles a message, and they read the
 * sums in betting that it keeps. streets_ records how far the hand has come: turns open a new
 * street, bets mark it as opened, and a reset of the players starts it afresh.
 */
#include "games/betting/XiToLayer.h"

#include "Base/NumberUtil.h"
#include "controller/GameController.h"
#include "network/wire/SendData.h"

namespace {

constexpr std::size_t FullHand = 5;
constexpr float StreetSweepSeconds = 0.8F;
/// Inside the side seats' cards, which lie open while the bets are made.
constexpr float PlateMargin = 210;

}  // namespace

XiToLayer::XiToLayer(const TableSetup& setup)
    : PotTable(setup, {.dealSound = sound::ShuffleAndDeal,
                       .plateMargin = PlateMargin,
                       .startWaitsForRequest = true,
                       .asksAtLastChip = true}) {}

void XiToLayer::onChangeMaster(const std::string& nick) {
  controller().isRequestServer = false;
  PotTable::onChangeMaster(nick);
}

void XiToLayer::onResetAllReady() {
  controller().isRequestServer = false;
  PotTable::onResetAllReady();
}

void XiToLayer::resetAllUser() {
  PotTable::resetAllUser();
  streets_ = {};
}

bool XiToLayer::isLastStreet() const { return ownSeat()->handCards.size() >= FullHand; }

// Before the last street just one button stands beside the fold: the raise if the right allows it
// or nobody has bet on this street, otherwise the follow.
PotTable::Choice XiToLayer::choiceFor(Right right) const {
  if (isLastStreet()) return PotTable::choiceFor(right);
  return right == Right::MayRaise || streets_.streetUnopened ? Choice::Raise : Choice::Follow;
}

// After a raise, following is sent as a raise by 0.
void XiToLayer::sendFollow() const {
  betting.noRaiseYet ? SendData::onAccepFollow(tableId) : SendData::onAddMoreMoney(tableId, 0);
}

void XiToLayer::sendRaise(std::int64_t amount) const {
  isLastStreet() ? SendData::onAddMoreMoney(tableId, amount) : SendData::onSendMoneyCuoc(tableId, amount);
}

// The server does not announce a street: it begins when the right to raise comes round again.
void XiToLayer::onTurn(Right right) {
  const bool mayRaise = right == Right::MayRaise;
  const bool mayRaiseBefore = std::exchange(streets_.previousMayRaise, mayRaise);
  // Only the step from no right to the right to raise starts a street; a second such right in a
  // row does not. The opening round is left out because onBet ends it.
  if (!mayRaise || mayRaiseBefore || streets_.openingRound) return;
  streets_.streetUnopened = true;
  endStreet(StreetSweepSeconds);
}

void XiToLayer::endStreet(float flightSeconds) {
  // While a sweep is still under way potShown keeps its old amount.
  if (sweep(flightSeconds)) streets_.potShown = betting.potTotal;
}

void XiToLayer::onBet(UserChart& seat) {
  // Opening bets get no caption, sound or plate here; the one that completes them starts the
  // sweep.
  if (streets_.openingRound) {
    streets_.openingRound = !completesOpeningBets();
    if (!streets_.openingRound) endStreet(OpeningSweepSeconds);
    return;
  }
  streets_.streetUnopened = false;
  setTextActionUser(seat, "Tố");
  playBetSound();
  showOnPlate(seat.viewSeat, betting.seatRoundBet.at(seat.viewSeat), MoneyXiToLayer::Icon::FirstChip);
}

void XiToLayer::onFollow(const UserChart& seat, std::int64_t amount) {
  // Once there is a level to match, what the player has put in is counted by that.
  if (seat.isOwn() && betting.currentBet <= 0) betting.myCommitted = Util::saturatingAdd(betting.myCommitted, amount);
}

void XiToLayer::onRaise(const UserChart& seat) { seatBetPlates.at(seat.viewSeat)->resetTmpMoney(); }
