/*
 * Finds the cards of a hand that form a group with the touched one: a set, a run of pairs or a
 * straight. The hand must be sorted by card index and then by suit group, since the binary
 * searches and the choice of the lowest card rest on that, and position must lie within it. An
 * empty result means that no group was found. Straights are gathered in any order and sorted at
 * the end.
 */
#include "games/logic/CardGroups.h"

#include <algorithm>
#include <iterator>

namespace Util {
namespace {

constexpr int ShortestStraight = 3;
constexpr int ShortestPairRun = 6;

/// The cards of one index: they stand together in a sorted hand, lowest suit group first.
CardBytes cardsOfIndex(const CardBytes& hand, int index) {
  const auto [first, last] = std::pair{std::ranges::lower_bound(hand, index, {}, getIdxCard),
                                       std::ranges::upper_bound(hand, index, {}, getIdxCard)};
  return {first, last};
}

/// Adds the lowest card of each index from `index` on, in steps of `step`, up to the first index that is missing.
void addLowestOfEach(CardBytes& straight, const CardBytes& hand, int index, int step) {
  // Needs no bounds: no card has index -1 or 13, so the walk ends there at the latest.
  for (;; index += step) {
    const auto lowest = std::ranges::lower_bound(hand, index, {}, getIdxCard);
    if (lowest == hand.end() || getIdxCard(*lowest) != index) return;
    straight.push_back(*lowest);
  }
}

bool holdsIndex(const CardBytes& cards, int index) {
  return std::ranges::find(cards, index, getIdxCard) != cards.end();
}

void addLowestIfMissing(CardBytes& straight, const CardBytes& hand, int index) {
  const auto lowest = std::ranges::find(hand, index, getIdxCard);
  if (lowest != hand.end() && !holdsIndex(straight, index)) straight.push_back(*lowest);
}

/// Makes the straight end on a card that beats `topCard` where it passes that card's index.
void swapInBeater(CardBytes& straight, const CardBytes& hand, int topCard) {
  const auto held = std::ranges::find(straight, getIdxCard(topCard), getIdxCard);
  if (held == straight.end()) return;
  // If the straight holds byte 8 and has to beat 34, both of index 8, a 47 in the hand takes the
  // place of 8.
  const auto beater = std::ranges::find_if(
      hand, [&](int card) { return getIdxCard(card) == getIdxCard(topCard) && card > *held && beats(card, topCard); });
  if (beater != hand.end()) *held = *beater;
}

/// Continues a touched ace or two with the three, the four and so on, in place of the king.
void wrapToLowCards(CardBytes& straight, const CardBytes& hand, int position) {
  std::erase_if(straight, [](int card) { return getIdxCard(card) == tienlen::King; });
  // Limits the search to the front of the hand. With the touched card at position 9 and an ace and
  // a two in the straight, the first 8 cards are searched.
  const int reach = std::max(0, position - static_cast<int>(straight.size()) + 1);
  addLowestOfEach(straight, {hand.begin(), hand.begin() + reach}, tienlen::Three, 1);
}

}  // namespace

CardBytes getDeckOfcards(const CardBytes& hand, int position) {
  CardBytes set = cardsOfIndex(hand, getIdxCard(hand[position]));
  if (set.size() < 2) set.clear();
  return set;
}

CardBytes getgetDeckOfcardsSampleColor(const CardBytes& hand, int position) {
  CardBytes set = getDeckOfcards(hand, position);
  // Halving the group gives the colour: 0 and 1 match, 1 and 2 do not. Sets of three or four are
  // not tested.
  if (set.size() == 2 && getColorCard(set[0]) / 2 != getColorCard(set[1]) / 2) set.clear();
  return set;
}

CardBytes getDeckChainOfcards(const CardBytes& hand, int position) {
  const int touched = hand[position];
  const CardBytes own = getDeckOfcards(hand, position);
  if (own.empty() || isTwoCard(touched)) return {};

  // Keeps the touched card itself in the run with one partner; the neighbouring indexes give their
  // two lowest cards.
  CardBytes run{touched, own[0] == touched ? own[1] : own[0]};
  for (const int step : {-1, 1}) {
    // Downwards the run ends below the three, where no set is found; upwards it stops before the
    // two, which joins no run.
    for (int index = getIdxCard(touched) + step; index < tienlen::Two; index += step) {
      const CardBytes set = cardsOfIndex(hand, index);
      if (set.size() < 2) break;
      run.insert(run.end(), {set[0], set[1]});
    }
  }
  return std::ssize(run) < ShortestPairRun ? CardBytes{} : sort(std::move(run));
}

// Builds a straight around the touched card, down and then up, and then settles where the ace and
// the two belong. With wrap they may stand before the three; without it no straight holds a two.
CardBytes getChainOfCards(const CardBytes& hand, int position, int topCard, bool wrap) {
  const int touched = hand[position];
  const int index = getIdxCard(touched);
  if (isTwoCard(touched) && !wrap) return {};

  CardBytes straight{touched};
  // Below a touched two just the ace is taken; low cards may follow through wrapToLowCards.
  if (isTwoCard(touched)) {
    addLowestIfMissing(straight, hand, tienlen::Ace);
  } else {
    addLowestOfEach(straight, hand, index - 1, -1);
  }

  // A straight such as queen, king, ace is complete on the touched ace and is not carried on to
  // the two.
  const bool endsOnTouchedAce = index == tienlen::Ace && std::ssize(straight) >= ShortestStraight;
  if (!endsOnTouchedAce) {
    addLowestOfEach(straight, hand, index + 1, 1);
    // A straight that ends on the touched card or below needs no exchange, as the index of topCard
    // is not above it.
    if (getIdxCard(topCard) > index) swapInBeater(straight, hand, topCard);
  }

  if (!wrap) {
    std::erase_if(straight, isTwoCard);
  } else if (holdsIndex(straight, tienlen::Three) && holdsIndex(hand, tienlen::Two)) {
    // With a three in the straight the two and the ace go in front: 3, 4, 5 grows by both if the
    // hand has them.
    addLowestIfMissing(straight, hand, tienlen::Two);
    addLowestIfMissing(straight, hand, tienlen::Ace);
  } else if (index >= tienlen::Ace && holdsIndex(straight, tienlen::Two)) {
    wrapToLowCards(straight, hand, position);
  }

  if (std::ssize(straight) < ShortestStraight) return {};
  // A two stays only together with a three: queen, king, ace, two loses its two.
  if (!holdsIndex(straight, tienlen::Three)) std::erase_if(straight, isTwoCard);
  return sort(std::move(straight));
}

CardBytes getChainOfCardsSampleColor(const CardBytes& hand, int position) {
  const int touched = hand[position];
  CardBytes suit;
  // The filter keeps the hand's order, so the binary search still works on the one suit.
  std::ranges::copy_if(hand, std::back_inserter(suit),
                       [&](int card) { return getColorCard(card) == getColorCard(touched); });

  CardBytes straight{touched};
  addLowestOfEach(straight, suit, getIdxCard(touched) - 1, -1);
  // The two counts here as the card after the ace, and there is no wrapping round to the three.
  addLowestOfEach(straight, suit, getIdxCard(touched) + 1, 1);
  return std::ssize(straight) < ShortestStraight ? CardBytes{} : sort(std::move(straight));
}

}  // namespace Util
