/*
 * Places a bet plate for each seat and works out where the cards of a hand lie. Plates at the
 * sides are moved again after each new amount, since their width changes with the text.
 */
#include "games/betting/BettingTable.h"

#include "controller/GameController.h"

BettingTable::BettingTable(const TableSetup& setup, const TableRules& rules, float plateMargin)
    : CardTable(setup, rules), plateMargin_(plateMargin) {
  constexpr BySeat<float> PlateY{190, 265, 322, 265};
  for (int viewSeat = 0; viewSeat < seat::Count; ++viewSeat) {
    seatBetPlates[viewSeat] = add(make<MoneyXiToLayer>()).at({Canvas.center().x, PlateY[viewSeat]});
    updatePosMoneyXito(viewSeat);
  }
}

void BettingTable::showOnPlate(int viewSeat, std::int64_t amount, MoneyXiToLayer::Icon icon) {
  seatBetPlates.at(viewSeat)->setTextMoney(amount, icon);
  updatePosMoneyXito(viewSeat);
}

void BettingTable::updatePosMoneyXito(int viewSeat) const {
  MoneyXiToLayer& plate = *seatBetPlates.at(viewSeat);
  // With a margin of 115 and a group 60 wide this is 145, so the outer edge stays at 115 however
  // wide the amount grows.
  const float fromSide = plateMargin_ + plate.groupWidth() / 2;
  if (seat::isAtSide(viewSeat)) plate.setX(viewSeat == seat::Left ? fromSide : Canvas.width - fromSide);
}

void BettingTable::clearPlates() {
  for (const auto& plate : seatBetPlates) plate->clear();
}

void BettingTable::onSeatLeaving(UserChart& seat) {
  CardTable::onSeatLeaving(seat);
  seatBetPlates.at(seat.viewSeat)->clear();
}

Point BettingTable::centredRowStart(int viewSeat, int count) {
  return {cardrow::centredLeft(count), viewSeat == seat::Own ? 88 : 357};
}

Point BettingTable::placeInRow(int viewSeat, Point start, int index) {
  return start + (seat::isAtSide(viewSeat) ? Point{0, -cardrow::ColumnStep * index} : Point{cardrow::Step * index, 0});
}

bool BettingTable::refusesAsTooSmall(std::int64_t amount) const {
  // Where the table bet is below 1, a stake of 0 passes. True means the caller must not send the
  // amount.
  if (amount != 0 || tableBet < 1) return false;
  controller().addDialog("Tiền tố tối thiểu là 1 chip.");
  return true;
}
