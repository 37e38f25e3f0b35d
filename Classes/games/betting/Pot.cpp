/*
 * Animates chips between the seats and the pot plate, with one reusable sprite for each seat and
 * one for the payout.
 */
#include "games/betting/Pot.h"

Pot::Pot() : plate_(add(make<MoneyXiToLayer>()).at({400, 265})) {
  const auto addChip = [this] { return add(sprite(picture::SmallChip)).unstretched().hidden(); };
  potChipSprite_ = addChip();
  for (auto& chip : seatChipSprites_) chip = addChip();
}

void Pot::collectFrom(int viewSeat, Point from, float seconds, const Callback& landed) {
  const auto chip = seatChipSprites_.at(viewSeat).at(from).shown(true);
  // A new flight from the same seat ends the earlier one, whose `landed` is then not called.
  chip->stopActions();
  // The capture copies `landed`, which must outlive this call.
  chip->run(action::sequence({action::moveTo(seconds, plate_->iconPosition()), action::call([=, this] {
                                if (!landed) return;
                                hideChip(viewSeat);
                                landed();
                              })}));
}

void Pot::hideChip(int viewSeat) { seatChipSprites_.at(viewSeat).hidden()->stopActions(); }

void Pot::hideChips() {
  // Their actions go on: a raise that is still on its way has yet to report its landing.
  for (const auto& chip : seatChipSprites_) chip->setVisible(false);
}

void Pot::payTo(Point winner) {
  if (!plate_->visible()) return;
  // Also cancels flights under way, so that no landing is reported after the payout.
  for (int viewSeat = 0; viewSeat < seat::Count; ++viewSeat) hideChip(viewSeat);
  plate_->setVisibleLayer(false);
  potChipSprite_.at(plate_->iconPosition()).shown(true).faded(Opaque);
  potChipSprite_->run(action::moveTo(0.8F, winner));
  // Runs alongside the move: the chip arrives after 0.8 seconds and has faded out after 0.3 + 0.7
  // = 1.
  potChipSprite_->run(action::sequence({action::delay(0.3F), action::fadeOut(0.7F)}));
}

void Pot::clear() {
  plate_->clear();
  potChipSprite_.hidden()->stopActions();
  for (int viewSeat = 0; viewSeat < seat::Count; ++viewSeat) hideChip(viewSeat);
}
