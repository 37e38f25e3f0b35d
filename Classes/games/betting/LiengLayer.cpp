/*
 * Supplies Liêng's rule values to PotTable, sends its raises, and sweeps the opening bets into the
 * pot.
 */
#include "games/betting/LiengLayer.h"

#include "network/wire/SendData.h"

LiengLayer::LiengLayer(const TableSetup& setup)
    : PotTable(setup, {.dealSound = sound::DealShortHand,
                       .sortsHands = true,
                       .plateMargin = 115,
                       .sweepsFoldedSeats = true,
                       .levelBeforeRaises = -1}) {}

void LiengLayer::sendRaise(std::int64_t amount) const { SendData::onAddMoreMoneyLieng(tableId, amount); }

void LiengLayer::onBet(UserChart&) {
  playBetSound();
  // Bets before the last opening one stay on their plates, so all go in one sweep.
  if (completesOpeningBets()) sweep(OpeningSweepSeconds);
}
