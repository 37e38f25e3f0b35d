// What a touch on the hand selects at a Tiến lên table. That depends on the throw to beat.

#include <algorithm>
#include <iterator>

#include "controller/GameController.h"
#include "games/tienlen/TienLenTable.h"

namespace {

bool allOfRank(const CardList& cards, int rank) {
  return std::ranges::all_of(cards, [rank](const Cards* card) { return card->card.rank == rank; });
}

/// A pair, three or four of one rank, other than twos.
bool isCheckBo(const CardList& cards) {
  return cards.size() >= 2 && cards.size() <= 4 && allOfRank(cards, cards[0]->card.rank) &&
         cards[0]->card.rank != Card::Two;
}

/// A hand that was dealt to a player who does not take part is not laid out: its cards lie hidden where they rest.
CardList shownCards(const CardList& cards) {
  CardList shown;
  std::ranges::copy_if(cards, std::back_inserter(shown), &Node::visible);
  return shown;
}

}  // namespace

bool TienLenTable::onTouchBegan(const Touch& touch) {
  const bool selects =
      !controlDisabled && ownSeat() && gameState == GameState::Playing && !controller().isRequestServer;
  const bool onHand = touch.location.y > handY_ && touch.location.y < handY_ + Cards::Box.height;
  if (!selects || !onHand) return CardTable::onTouchBegan(touch);

  if (Cards* touched = cardUnder(shownCards(ownSeat()->handCards), touch.location.x)) {
    touchCard(touched);
    updateDeselectButton();
  }
  return true;
}

void TienLenTable::touchCard(Cards* touched) const {
  if (touched->selected() || tableCardBytes_.empty()) return touched->onTouch();

  if (tableCardBytes_.size() == 1 && !Util::isTwoCard(tableCardBytes_[0])) {
    resetAllCardSelect();
    return touched->setSelected(true);
  }
  const bool adds = isCheckBo(currentThrowCards_) ? growsSelectedSet(touched) : !selection().empty();
  adds ? touched->setSelected(true) : processSmartCard(touched);
}

/// Whether the selection already answers the set on the table in size, and the card is one more of its rank.
bool TienLenTable::growsSelectedSet(const Cards* touched) const {
  const CardList selected = selection();
  return selected.size() >= currentThrowCards_.size() && allOfRank(selected, touched->card.rank);
}

void TienLenTable::processSmartCard(Cards* touched) const {
  const CardList& hand = ownSeat()->handCards;
  const CardBytes pick = rules_.smartPick(cardPool.bytesOf(hand), tableCardBytes_, cardPool.byteOf(touched));
  lowerCards(hand);
  for (Cards* card : pick.empty() ? CardList{touched} : cardPool.findAll(pick)) card->setSelected(true);
}

void TienLenTable::resetAllCardSelect() const {
  lowerCards(selection());
  gameOverlay->setVisible(false);
}

void TienLenTable::updateDeselectButton() const { gameOverlay->setVisible(selection().size() >= 2 && !isInfoOpen()); }
