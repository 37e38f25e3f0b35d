/*
 * Checks how cards map to the bytes of the wire in two orders, and the helpers that sort, compare
 * and shift such bytes. In both orders a byte is suit times 13 plus a rank index, with spades,
 * clubs, diamonds and hearts as 0 to 3. The plain order counts ranks from the ace, the Tiến lên
 * order from the three up to the two.
 */
#include <gtest/gtest.h>

#include "games/logic/CardBytes.h"
#include "tests/games/logic/CardText.h"

namespace {

using namespace Util;

TEST(CardBytes, NameTheSameCardsAsTheServer) {
  const struct {
    Card card;
    int plain;
    int tienLen;
  } rows[] = {
      {{Card::Ace, Card::Diamonds}, 26, 37}, {{Card::Ace, Card::Spades}, 0, 11},
      {{Card::Two, Card::Spades}, 1, 12},    {{2, Card::Spades}, 2, 0},
      {{12, Card::Hearts}, 51, 49},          {{Card::Two, Card::Clubs}, 14, 25},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(getByteValueOfCardToFire(row.card), row.plain);
    EXPECT_EQ(getByteValueOfCardTLToFire(row.card), row.tienLen);
  }
}

TEST(CardBytes, EveryCardSurvivesTheWireInBothOrders) {
  for (int index = 0; index < Card::DeckSize; ++index) {
    const Card card = Card::atPoolIndex(index);
    EXPECT_EQ(card.poolIndex(), index);
    EXPECT_EQ(findCard(getByteValueOfCardToFire(card), CardOrder::Plain), card) << index;
    EXPECT_EQ(findCard(getByteValueOfCardTLToFire(card), CardOrder::TienLen), card) << index;
  }
}

TEST(CardBytes, NoOtherByteIsACardExcept52InThePlainOrder) {
  // The range covers what a byte can hold, whether it is read as signed or unsigned.
  for (int byte = -128; byte < 256; ++byte) {
    EXPECT_EQ(findCard(byte, CardOrder::Plain).has_value(), byte >= 0 && byte <= 52) << byte;
    EXPECT_EQ(findCard(byte, CardOrder::TienLen).has_value(), byte >= 0 && byte <= 51) << byte;
  }
  // Both 26 and 52 are read as the ace of diamonds, but only 26 is ever written for it.
  EXPECT_EQ(findCard(52, CardOrder::Plain), (Card{Card::Ace, Card::Diamonds}));
}

TEST(CardBytes, AreOrderedByIndexAndThenBySuitGroup) {
  EXPECT_EQ(sort({13, 0, 1, 25}), (CardBytes{0, 13, 1, 25}));
  EXPECT_EQ(compareCards(14, 1), 1);
  EXPECT_EQ(compareCards(1, 14), -1);
  EXPECT_EQ(compareCards(5, 5), 0);
  // Rank decides before suit: 40 is 3 * 13 + 1, so its index 1 is below the index 2 of card 2.
  EXPECT_EQ(compareCards(2, 40), 1);
}

TEST(CardBytes, AShiftTurnsRoundWithinTheSuit) {
  // Card 25 has index 12 in suit 1. Two steps on, the index wraps to 1 and the suit stays, which
  // gives 14.
  EXPECT_EQ(transCard({11, 25, 26}, 2), (CardBytes{0, 14, 28}));
  EXPECT_EQ(transCard({0, 14, 28}, -2), (CardBytes{11, 25, 26}));
}

TEST(CardBytes, SamShowsTheAceAndTheTwoOfAStraightFirst) {
  const std::pair<const char*, const char*> rows[] = {
      {"3s 4s 2s", "2s 3s 4s"}, {"3s As 2s", "As 2s 3s"}, {"2h 2s 2c", "2h 2s 2c"},
      {"8s 6s 7s", "8s 6s 7s"}, {"3s 2s", "3s 2s"},
  };
  // Only a straight of at least three cards with a two is rearranged. Other hands keep the order
  // in which they were received.
  for (const auto& [received, shown] : rows) EXPECT_EQ(cardtext::print(sortSam(cardtext::parse(received))), shown);
}

}  // namespace
