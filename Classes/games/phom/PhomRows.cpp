/*
 * Places a seat's hand, melds and thrown cards, as rows for the bottom and top seats and as
 * columns going down at the sides. Melds and thrown cards are lowered first; the hand keeps its
 * raised cards.
 */
#include "games/phom/PhomRows.h"

namespace phom {
namespace {

struct Row {
  BySeat<int> across;  ///< The y of a row at the bottom or top, and the x of a column at a side.
  BySeat<int> zBase;
  float seconds;
};

// For each seat the z bases of its three rows are 13 apart, so rows of up to 13 cards never share
// a value: the own hand starts at 66, and its melds end at 65 or below.
constexpr Row Hand{{64, 723, 383, 10}, {65, 104, 39, 0}, 0.12F};
constexpr Row Melds{{107, 688, 340, 45}, {52, 91, 52, 13}, 0.1F};
constexpr Row Thrown{{150, 653, 297, 80}, {39, 78, 65, 26}, 0.15F};

Point placeOf(const Row& row, int viewSeat, int index, int count) {
  if (!seat::isAtSide(viewSeat)) return {cardrow::centredLeft(count) + index * cardrow::Step, row.across[viewSeat]};
  constexpr int LongestCentredColumn = 9;
  const int top = count > LongestCentredColumn ? 393 : cardrow::centredTop(count);
  return {row.across[viewSeat], top - index * cardrow::ColumnStep};
}

void layOut(const Row& row, int viewSeat, const CardList& cards, float delay = 0, float stagger = 0) {
  const int count = static_cast<int>(cards.size());
  for (int i = 0; i < count; ++i) {
    cards[i]->layAt(placeOf(row, viewSeat, i, count), row.zBase[viewSeat] + i + 1, row.seconds, delay + stagger * i);
    cards[i]->turnFaceUp();
  }
}

}  // namespace

void updateArray(const UserChart& seat, Arrival arrival) {
  constexpr float Beat = 0.1F;
  const bool together = arrival == Arrival::Together;
  // One by one, card i starts after 0.1 + 0.1 * i seconds, the tenth after one second.
  layOut(Hand, seat.viewSeat, seat.handCards, together ? 2 * Beat : Beat, together ? 0 : Beat);
}

void updateEatenCard(const UserChart& seat) {
  lowerCards(seat.eatenCards);
  layOut(Melds, seat.viewSeat, seat.eatenCards);
}

void updateThrowCard(const UserChart& seat) {
  lowerCards(seat.thrownCards);
  layOut(Thrown, seat.viewSeat, seat.thrownCards);
}

}  // namespace phom
