/*
 * Turns a hand into a list of numbers that compares from left to right: first the kind of hand
 * where the game has kinds, then what decides within it, last the highest card. The hand must not
 * be empty. Cards arrive with the ace as index 0, and aceHigh() renumbers them where the ace
 * should count above the king.
 */
#include "standin/tables/rules/Strength.h"

#include <algorithm>
#include <map>

namespace standin {
namespace {

constexpr int Jack = 10;

// The order of the names is the ranking, since the values are compared as numbers.
enum Trio { Points, Courts, ThreeInARow, Triple };
enum Five { HighCard, Pair, TwoPairs, ThreeOfAKind, Straight, Flush, FullHouse, FourOfAKind, StraightFlush };

/// The same cards, sorted, with indexes that count from the two up to the ace.
Cards aceHigh(Cards hand) {
  // The ace goes from index 0 to 12, the two from 1 to 0, and the suit stays.
  for (int& card : hand) card = suitOf(card) * IndexCount + (card + IndexCount - 1) % IndexCount;
  return sorted(hand);
}

int highestCard(const Cards& hand) { return heightOf(aceHigh(hand).back()); }

int lastDigit(const Cards& hand) {
  int sum = 0;
  for (const int card : hand) sum += std::min(indexOf(card) + 1, 10);
  return sum % 10;
}

bool isInARow(const Cards& hand) { return areConsecutive(sorted(hand)) || areConsecutive(aceHigh(hand)); }

/// The index of a row's top card, counted from the two; an ace below the two does not count.
int topOfRow(const Cards& hand) {
  // Ace, two, three gives 2 - 1 = 1, below the 2 of two, three, four; queen, king, ace gives 12.
  return areConsecutive(aceHigh(hand)) ? indexOf(aceHigh(hand).back()) : indexOf(sorted(hand).back()) - 1;
}

}  // namespace

// A digit of 9 becomes 8, and 0 becomes 9, the best.
Strength baCayStrength(const Cards& hand) { return {(lastDigit(hand) + 9) % 10, highestCard(hand)}; }

Strength baiCaoStrength(const Cards& hand) {
  const bool allCourts = std::ranges::all_of(hand, [](int card) { return indexOf(card) >= Jack; });
  return {allCourts ? Courts : Points, lastDigit(hand), highestCard(hand)};
}

Strength liengStrength(const Cards& hand) {
  if (haveOneIndex(hand)) return {Triple, highestCard(hand)};
  if (isInARow(hand)) return {ThreeInARow, topOfRow(hand), highestCard(hand)};
  return baiCaoStrength(hand);
}

Strength xiToStrength(const Cards& hand) {
  if (isInARow(hand)) return {haveOneSuit(hand) ? StraightFlush : Straight, topOfRow(hand), highestCard(hand)};

  std::map<int, int> copies;
  for (const int card : aceHigh(hand)) ++copies[indexOf(card)];
  std::vector<std::pair<int, int>> groups;
  groups.reserve(copies.size());
  for (const auto& [index, count] : copies) groups.emplace_back(count, index);
  // Larger groups come first, then higher indexes, so two kings, two fours and an ace give 11, 2,
  // 12 after the kind.
  std::ranges::sort(groups, std::greater());

  constexpr Five ByLargestGroup[] = {HighCard, Pair, ThreeOfAKind, FourOfAKind};
  Five kind = haveOneSuit(hand) ? Flush : ByLargestGroup[groups[0].first - 1];
  if (groups.size() > 1 && groups[1].first == 2) kind = kind == Pair ? TwoPairs : FullHouse;

  Strength strength{kind};
  for (const auto& [count, index] : groups) strength.push_back(index);
  strength.push_back(highestCard(hand));
  return strength;
}

}  // namespace standin
