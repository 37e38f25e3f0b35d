/*
 * Translates between card bytes and cards, and compares, sorts and shifts the bytes. findCard
 * checks the range and then uses the unchecked decoders, whose Tiến lên forms differ from the
 * plain ones by a shift of two ranks.
 */
#include "games/logic/CardBytes.h"

#include <algorithm>

namespace {

/// The map from a suit to its group is its own inverse.
int swapSuitAndGroup(int value) { return value >= 0 && value < Card::SuitCount ? value ^ 2 : 0; }

}  // namespace

namespace Util {

std::optional<Card> findCard(int byte, CardOrder order) {
  const bool plain = order == CardOrder::Plain;
  // Byte 52 has group 4, which the suit map turns into 0, diamonds, with rank 0.
  if (byte < 0 || byte > (plain ? Card::DeckSize : Card::DeckSize - 1)) return std::nullopt;
  return plain ? getCardFromByteValue(byte) : getCardFromByteValueTL(byte);
}

Card getCardFromByteValue(int byte) { return {getIdxCard(byte), swapSuitAndGroup(getColorCard(byte))}; }

Card getCardFromByteValueTL(int byte) {
  Card card = getCardFromByteValue(byte);
  // Index 0, the three, becomes rank 2; index 11 becomes 13 and wraps to 0, the ace.
  card.rank = (card.rank + tienlen::AceLowShift) % Card::RankCount;
  return card;
}

int getByteValueOfCardToFire(Card card) { return swapSuitAndGroup(card.suit) * Card::RankCount + card.rank; }

int getByteValueOfCardTLToFire(Card card) { return transCard(getByteValueOfCardToFire(card), -tienlen::AceLowShift); }

int compareCards(int a, int b) {
  // Bytes cannot be compared directly: 13 is the larger number but has index 0 and loses to 1.
  if (getIdxCard(a) != getIdxCard(b)) return getIdxCard(a) > getIdxCard(b) ? 1 : -1;
  if (a == b) return 0;
  return a > b ? 1 : -1;
}

CardBytes sort(CardBytes cards) {
  std::ranges::sort(cards, [](int a, int b) { return beats(b, a); });
  return cards;
}

int getPost(const CardBytes& cards, int card) {
  const auto found = std::ranges::find(cards, card);
  return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

int transCard(int card, int shift) {
  // Adding 13 keeps the remainder from going negative: index 0 shifted by -2 gives 11.
  return getColorCard(card) * Card::RankCount + (getIdxCard(card) + shift + Card::RankCount) % Card::RankCount;
}

CardBytes transCard(CardBytes cards, int shift) {
  for (int& card : cards) card = transCard(card, shift);
  return cards;
}

CardBytes sortSam(const CardBytes& cards) {
  // Two equal indexes in front mean a set, which keeps its order.
  if (cards.size() < 3 || getIdxCard(cards[0]) == getIdxCard(cards[1]) || std::ranges::none_of(cards, isTwoCard)) {
    return cards;
  }
  // Ace, two and three, 11, 12 and 0, become 0, 1 and 2, are sorted so and shifted back.
  return transCard(sort(transCard(cards, tienlen::AceLowShift)), -tienlen::AceLowShift);
}

}  // namespace Util
