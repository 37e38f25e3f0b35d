/*
 * Finds the best way to split a hand into melds by trying them all. layouts() lists the splits of
 * the sorted hand recursively, then bestMelds() drops those that break the rules for eaten cards
 * and picks the one with the least left over.
 */
#include "standin/tables/rules/Melds.h"

#include <algorithm>
#include <iterator>

namespace standin {
namespace {

/// Every meld whose lowest card is the first of the sorted `cards`.
Melds meldsOfFirst(const Cards& cards) {
  Cards set;
  Cards run;
  Melds melds;
  for (const int card : cards) {
    if (indexOf(card) == indexOf(cards[0])) set.push_back(card);
    // Within a suit the next index is the next number, so a run from 4 needs 5, then 6; with 7 as
    // well, both 4-5-6 and 4-5-6-7 are listed.
    if (suitOf(card) != suitOf(cards[0]) || card != cards[0] + std::ssize(run)) continue;
    run.push_back(card);
    if (run.size() >= 3) melds.push_back(run);
  }
  if (set.size() >= 3) melds.push_back(set);
  if (set.size() == SuitCount) {
    // Spares one of the other three cards; a set without the first card turns up when layouts()
    // skips that card.
    for (int spared = 1; spared < SuitCount; ++spared) melds.push_back(without(set, {set[spared]}));
  }
  return melds;
}

/// Every way to take melds out of the sorted `cards`, the way of taking none included.
std::vector<Melds> layouts(const Cards& cards) {
  if (cards.empty()) return {Melds{}};
  std::vector<Melds> all = layouts({cards.begin() + 1, cards.end()});
  for (const Cards& meld : meldsOfFirst(cards)) {
    for (Melds& rest : layouts(without(cards, meld))) {
      rest.insert(rest.begin(), meld);
      all.push_back(std::move(rest));
    }
  }
  return all;
}

}  // namespace

bool isMeld(const Cards& cards) {
  return cards.size() >= 3 && (haveOneIndex(cards) || (haveOneSuit(cards) && areConsecutive(sorted(cards))));
}

int pointsOf(const Cards& cards) {
  int points = 0;
  for (const int card : cards) points += indexOf(card) + 1;
  return points;
}

bool areValidMelds(const Melds& melds, const Cards& eaten) {
  const auto isSound = [&](const Cards& meld) {
    // A meld may contain at most one eaten card.
    return isMeld(meld) && without(meld, eaten).size() + 1 >= meld.size();
  };
  return std::ranges::all_of(melds, isSound) && holdsAll(flatten(melds), eaten);
}

std::optional<Melds> bestMelds(const Cards& hand, const Cards& eaten) {
  std::vector<Melds> all = layouts(sorted(hand));
  std::erase_if(all, [&](const Melds& melds) { return !areValidMelds(melds, eaten); });
  if (all.empty()) return std::nullopt;

  return *std::ranges::min_element(all, {}, [&](const Melds& melds) {
    const Cards left = without(hand, flatten(melds));
    // False sorts before true, so one king left, 13 points, beats an ace and a two, 3 points.
    return std::pair(left.size() > 1, pointsOf(left));
  });
}

}  // namespace standin
