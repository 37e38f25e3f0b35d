#pragma once

#include <vector>

#include "standin/Codec.h"

namespace standin {

/// Card bytes: suit * 13 + index. The suits rise from spades over clubs and diamonds to hearts. The index counts from
/// the three in Tiến lên and Sâm, and from the ace in the other games.
using Cards = std::vector<int>;

constexpr int IndexCount = 13;
constexpr int SuitCount = 4;

constexpr int indexOf(int card) { return card % IndexCount; }
constexpr int suitOf(int card) { return card / IndexCount; }
/// Orders cards by index, then by suit.
constexpr int heightOf(int card) { return indexOf(card) * SuitCount + suitOf(card); }

/// Every card whose index is below `indexes`.
Cards fullDeck(int indexes = IndexCount);
Cards sorted(Cards cards);
Cards flatten(const std::vector<Cards>& groups);
Cards without(Cards cards, const Cards& removed);
bool holds(const Cards& hand, int card);
/// False also when `cards` names a card twice.
bool holdsAll(const Cards& hand, const Cards& cards);

bool haveOneIndex(const Cards& cards);
bool haveOneSuit(const Cards& cards);
/// Whether the indexes of sorted cards rise one by one.
bool areConsecutive(const Cards& cards);

/// A 16-bit count, then the cards.
Writer& writeCards(Writer& fields, const Cards& cards);
Cards readCards(Reader& fields);

}  // namespace standin
