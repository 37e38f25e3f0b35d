#pragma once

#include "table/SeatRecord.h"
#include "table/widgets/MoneyXiToLayer.h"

/// The plate in the middle of a table, with the chips that fly to it from the seats and from it to the winner.
class Pot : public Node {
 public:
  Pot();

  void show(std::int64_t amount) { plate_->setTextMoney(amount, MoneyXiToLayer::Icon::Pot); }
  const MoneyXiToLayer& plate() const { return *plate_; }

  /// The seat's chip flies to the pot. With `landed` it then hides and calls that; without, it lies there until
  /// `hideChips`.
  void collectFrom(int viewSeat, Point from, float seconds, const Callback& landed = nullptr);
  void hideChip(int viewSeat);
  void hideChips();

  /// If the plate shows, a chip takes its place and flies there.
  void payTo(Point winner);
  /// Empty, and with nothing in flight.
  void clear();

 private:
  Handle<MoneyXiToLayer> plate_;
  Handle<Sprite> potChipSprite_;
  BySeat<Handle<Sprite>> seatChipSprites_;
};
