// The own hand at a Phỏm table: a tap selects a card, and a drag puts it after another.

#include <algorithm>

#include "games/phom/PhomLayer.h"
#include "games/phom/PhomRows.h"

namespace {

constexpr int DraggedZ = 100;

bool isOnHand(Point point) { return point.y >= phom::HandY && point.y < phom::HandY + Cards::Box.height; }

}  // namespace

bool PhomLayer::takesCardTouches() const { return !controlDisabled && gameState == GameState::Playing && ownSeat(); }

/// The card may have left the hand since the touch began, as when the server throws it for the player.
bool PhomLayer::holdsTouchedCard() const {
  return ownSeat() && std::ranges::count(ownSeat()->handCards, touchedCard_) > 0;
}

bool PhomLayer::onTouchBegan(const Touch& touch) {
  touchedCard_ = nullptr;
  if (!takesCardTouches() || !isOnHand(touch.location)) return CardTable::onTouchBegan(touch);
  touchedCard_ = cardUnder(ownSeat()->handCards, touch.location.x);
  return true;
}

void PhomLayer::onTouchMoved(const Touch& touch) {
  if (!takesCardTouches() || !holdsTouchedCard()) return;
  touchedCard_->setZ(DraggedZ);
  touchedCard_->placeAt(touch.location - Cards::Grip);
}

void PhomLayer::onTouchEnded(const Touch& touch) {
  if (holdsTouchedCard()) {
    if (takesCardTouches() && isOnHand(touch.location)) {
      // Each step sees the hand as the steps before have left it.
      const CardList& hand = ownSeat()->handCards;
      for (std::size_t index = hand.size(); index-- > 0;) {
        if (cardUnder({hand[index]}, touch.location.x)) changeCard(index);
      }
    }
    phom::updateArray(*ownSeat());
  }
  touchedCard_ = nullptr;
}

void PhomLayer::changeCard(std::size_t index) const {
  CardList& hand = ownSeat()->handCards;
  Cards* card = hand[index];
  if (card != touchedCard_) {
    hand.erase(std::ranges::find(hand, touchedCard_));
    hand.insert(std::ranges::find(hand, card) + 1, touchedCard_);
    return;
  }

  const bool selects = !card->selected();
  const bool selectsSeveral = btLayDown_->visible() || btSend_->visible();
  if (selects && !selectsSeveral) lowerCards(hand);
  if (!selects) card->setPhom(0);
  card->setSelected(selects);
}
