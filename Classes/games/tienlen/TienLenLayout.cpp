// Where the cards of a Tiến lên table lie: the hand, the last two throws, and what is left at the end.

#include <algorithm>

#include "games/tienlen/TienLenTable.h"

namespace {

constexpr int HandY = 64;
constexpr float SlideSeconds = 0.2F;

/// The place of one of the cards that a seat has left at the end. They lie in a line along the seat's edge of the
/// table, and those that do not fit there in a second line nearer the middle.
Point shownPlace(int viewSeat, int index, int count, int lineLength) {
  const int overflow = std::max(0, count - lineLength);
  // Later cards lie on top, so the line that is partly covered comes first.
  const bool overflowFirst = viewSeat == seat::Own || viewSeat == seat::Right;
  const int firstLine = overflowFirst ? overflow : count - overflow;
  const bool inFirstLine = index < firstLine;
  const bool inner = inFirstLine == overflowFirst;
  const int length = inFirstLine ? firstLine : count - firstLine;
  const int place = inFirstLine ? index : index - firstLine;

  const int x = 400 - cardrow::width(length) / 2 + place * cardrow::Step;
  const int y = cardrow::centredTop(length) - place * cardrow::ColumnStep;
  switch (viewSeat) {
    case seat::Own: return {x, inner ? 107 : HandY};
    case seat::Right: return {inner ? 692 : 727, y};
    case seat::Top: return {x, inner ? 345 : 388};
    default: return {inner ? 40 : 5, y};
  }
}

void layOutThrow(const CardList& cards, int shift, float y, int firstZ) {
  const int count = static_cast<int>(cards.size());
  const int left = (count == 1 ? 367 : cardrow::centredLeft(count)) + shift;
  for (int i = 0; i < count; ++i) {
    cards[i]->layAt({left + i * cardrow::Step, y}, firstZ + i, SlideSeconds);
    cards[i]->turnFaceUp();
  }
}

}  // namespace

void TienLenTable::updateArray(Arrival arrival) {
  constexpr float StepSeconds = 0.1F;
  const CardList& hand = ownSeat()->handCards;
  const int count = static_cast<int>(hand.size());
  if (count > 0) handY_ = HandY;
  for (int i = 0; i < count; ++i) {
    const float delay = StepSeconds * (arrival == Arrival::OneByOne ? i + 1 : 2);
    hand[i]->layAt({cardrow::centredLeft(count) + i * cardrow::Step, HandY}, i + 1, StepSeconds, delay);
    hand[i]->turnFaceUp();
  }
}

void TienLenTable::updateThrowCard(const CardList& thrown) {
  const auto highest = [this](const CardList& cards) { return Util::sort(cardPool.bytesOf(cards)).back(); };
  const bool repeated =
      !thrown.empty() && thrown.size() == currentThrowCards_.size() && highest(thrown) == highest(currentThrowCards_);

  clearCards(previousThrowCards_);
  if (repeated) clearCards(currentThrowCards_);
  previousThrowCards_ = std::exchange(currentThrowCards_, thrown);
  layOutThrow(previousThrowCards_, -15, rules_.previousThrowY, 1);
  layOutThrow(currentThrowCards_, 0, previousThrowCards_.empty() ? 221 : 186, 20);
}

void TienLenTable::showCard(UserChart& seat, const CardList& cards) const {
  constexpr BySeat<int> FirstZ{40, 79, 40, 1};
  const int count = static_cast<int>(cards.size());
  if (count > 0) seat.cardCount = 0;
  for (int i = 0; i < count; ++i) {
    if (!seat.isOwn()) cards[i]->placeAt(seat.cardIconPosition());
    cards[i]->layAt(shownPlace(seat.viewSeat, i, count, rules_.shownRowLength), FirstZ.at(seat.viewSeat) + i,
                    SlideSeconds);
    cards[i]->setSelected(false);
    cards[i]->turnFaceUp();
  }
}
