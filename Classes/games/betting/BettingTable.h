#pragma once

#include "games/CardTable.h"
#include "table/widgets/MoneyXiToLayer.h"

/// What the four betting games share: a bet plate for each seat, and hands that lie in a row before their seats.
class BettingTable : public CardTable {
 protected:
  static constexpr float SlideSeconds = 0.2F;

  /// `plateMargin` is the distance from the canvas' side to the outer edge of a side seat's plate.
  BettingTable(const TableSetup& setup, const TableRules& rules, float plateMargin);

  BySeat<Handle<MoneyXiToLayer>> seatBetPlates;

  void showOnPlate(int viewSeat, std::int64_t amount, MoneyXiToLayer::Icon icon);
  void clearPlates();

  /// The first place of a row of `count` cards that is centred at the bottom or the top.
  static Point centredRowStart(int viewSeat, int count);
  static Point placeInRow(int viewSeat, Point start, int index);
  /// The cards among the bytes, in card order.
  CardBytes sortedCards(const CardBytes& bytes) const { return Util::sort(cardPool.validBytes(bytes)); }

  /// A table with a bet takes no stake of 0, and the player is then told so.
  bool refusesAsTooSmall(std::int64_t amount) const;

  void onSeatLeaving(UserChart& seat) override;

 private:
  void updatePosMoneyXito(int viewSeat) const;

  float plateMargin_;
};
