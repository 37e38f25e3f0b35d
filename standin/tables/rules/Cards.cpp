/*
 * Builds, sorts, compares and transmits lists of card numbers, with suit and index worked out from
 * the number itself. The list functions work on copies or return new lists, so a caller's hand
 * stays as it was.
 */
#include "standin/tables/rules/Cards.h"

#include <algorithm>

namespace standin {

Cards fullDeck(int indexes) {
  Cards deck;
  for (int card = 0; card < IndexCount * SuitCount; ++card) {
    if (indexOf(card) < indexes) deck.push_back(card);
  }
  return deck;
}

Cards sorted(Cards cards) {
  std::ranges::sort(cards, {}, heightOf);
  return cards;
}

Cards flatten(const std::vector<Cards>& groups) {
  Cards cards;
  for (const Cards& group : groups) cards.insert(cards.end(), group.begin(), group.end());
  return cards;
}

Cards without(Cards cards, const Cards& removed) {
  std::erase_if(cards, [&](int card) { return holds(removed, card); });
  return cards;
}

bool holds(const Cards& hand, int card) { return std::ranges::find(hand, card) != hand.end(); }

bool holdsAll(const Cards& hand, const Cards& cards) {
  // Removing {7, 7} from a hand of five leaves four, and four plus two is not five; a missing card
  // fails the same way.
  return without(hand, cards).size() + cards.size() == hand.size();
}

bool haveOneIndex(const Cards& cards) {
  // Looks for two neighbours that differ, so an empty list or a single card passes.
  return std::ranges::adjacent_find(cards, std::not_equal_to(), indexOf) == cards.end();
}

bool haveOneSuit(const Cards& cards) {
  return std::ranges::adjacent_find(cards, std::not_equal_to(), suitOf) == cards.end();
}

bool areConsecutive(const Cards& cards) {
  const auto isGap = [](int low, int high) { return high != low + 1; };
  return std::ranges::adjacent_find(cards, isGap, indexOf) == cards.end();
}

Writer& writeCards(Writer& fields, const Cards& cards) {
  fields.i16(std::ssize(cards));
  for (const int card : cards) fields.i8(card);
  return fields;
}

Cards readCards(Reader& fields) {
  const Bytes bytes = fields.array();
  return {bytes.begin(), bytes.end()};
}

}  // namespace standin
