#pragma once

// A card byte is the wire form of a card: suit group * 13 + card index. The suit groups rise from spades over clubs and
// diamonds to hearts; the card index is the card's place in the order of the game.

#include <optional>
#include <vector>

#include "games/logic/Card.h"

using CardBytes = std::vector<int>;

enum class CardOrder {
  Plain,    ///< Ace to king: Phỏm and the betting games.
  TienLen,  ///< Three to king, then the ace and the two: the Tiến lên tables and Sâm.
};

/// Card indexes of the Tiến lên order.
namespace tienlen {
constexpr int Three = 0;
constexpr int King = 10;
constexpr int Ace = 11;
constexpr int Two = 12;

/// The shift (see Util::transCard) that puts the ace and the two below the three.
constexpr int AceLowShift = 2;
}  // namespace tienlen

namespace Util {

/// The card that a received byte names, or none. Whatever comes from the wire reaches a card pool through this.
/// Only 0 to 51 are cards, and 52 in the plain order, which stands for the ace of diamonds.
std::optional<Card> findCard(int byte, CardOrder order);

/// The unchecked decoders: a byte that is no card gives a wrong card or a rank out of range.
Card getCardFromByteValue(int byte);
Card getCardFromByteValueTL(int byte);

int getByteValueOfCardToFire(Card card);
int getByteValueOfCardTLToFire(Card card);

constexpr int getIdxCard(int byte) { return byte % Card::RankCount; }

/// The suit group. Groups 0 and 1 are one colour, 2 and 3 the other.
constexpr int getColorCard(int byte) { return byte / Card::RankCount; }

/// Whether a byte of the Tiến lên order is a two.
constexpr bool isTwoCard(int byte) { return getIdxCard(byte) == tienlen::Two; }

/// 1 when `a` beats `b`, -1 when `b` beats `a`, 0 for the same card: by card index, then by suit group.
int compareCards(int a, int b);

inline bool beats(int a, int b) { return compareCards(a, b) > 0; }

/// The cards in card order, lowest first.
[[nodiscard]] CardBytes sort(CardBytes cards);

/// The position of `card` in `cards`, or -1.
int getPost(const CardBytes& cards, int card);

/// Turns the card index round by -12 to 12 places, within the suit group.
int transCard(int card, int shift);
[[nodiscard]] CardBytes transCard(CardBytes cards, int shift);

/// The order in which Sâm shows a throw: a straight with a two starts with its ace and two, others stay as they are.
[[nodiscard]] CardBytes sortSam(const CardBytes& cards);

}  // namespace Util
