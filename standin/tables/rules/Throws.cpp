/*
 * Judges whether cards may be thrown on those on the table, and picks a simple throw for a hand.
 * shapeOf() reduces sorted cards to a kind, a size and a deciding card; isLegalThrow() compares
 * two such shapes, and chops() covers the cases where unlike shapes may still win. simplestThrow()
 * has candidates() build possible throws and filters them through isLegalThrow(), so both follow
 * the same rules. The index counts from the three, which puts the ace at 11 and the two at 12.
 */
#include "standin/tables/rules/Throws.h"

#include <algorithm>
#include <optional>

namespace standin {
namespace {

constexpr int Two = 12;
// Moves the ace from 11 to 0, the two from 12 to 1 and the three from 0 to 2.
constexpr int AceLowShift = 2;
constexpr int AnySuit = -1;

enum class Kind { Set, Straight, PairRun };

struct Shape {
  Kind kind;
  int size;
  /// The card that decides.
  int top;

  bool is(Kind otherKind, int otherSize) const { return kind == otherKind && size == otherSize; }
  bool isTwos() const { return indexOf(top) == Two; }
};

bool isPairRun(const Cards& cards) {
  if (cards.size() < 6 || cards.size() % 2 != 0) return false;
  for (int position = 0; position < std::ssize(cards); ++position) {
    // Positions 0 and 1 need the first index, 2 and 3 the next, and so on.
    if (indexOf(cards[position]) != indexOf(cards[0]) + position / 2) return false;
  }
  return true;
}

std::optional<Shape> lowStraight(Cards cards) {
  const auto shift = [](int card, int by) { return suitOf(card) * IndexCount + (card + by) % IndexCount; };
  for (int& card : cards) card = shift(card, AceLowShift);
  cards = sorted(cards);
  if (!areConsecutive(cards)) return std::nullopt;
  // Shifting by 11 more brings the card back to its own number, so ace, two, three is decided by
  // the three and does not count as twos.
  return Shape{Kind::Straight, static_cast<int>(cards.size()), shift(cards.back(), IndexCount - AceLowShift)};
}

/// The cards must be sorted.
std::optional<Shape> shapeOf(const ThrowRules& rules, const Cards& cards) {
  if (cards.empty()) return std::nullopt;
  const int size = static_cast<int>(cards.size());
  const int top = cards.back();
  const bool hasTwo = indexOf(top) == Two;

  if (haveOneIndex(cards)) {
    // Suits 0 and 1 share one colour, 2 and 3 the other.
    if (rules.followsSuit && size == 2 && !hasTwo && suitOf(cards[0]) / 2 != suitOf(top) / 2) return std::nullopt;
    return Shape{Kind::Set, size, top};
  }
  if (size < 3) return std::nullopt;
  if (hasTwo) return rules.hasLowStraights ? lowStraight(cards) : std::nullopt;
  if (areConsecutive(cards) && (!rules.followsSuit || haveOneSuit(cards))) return Shape{Kind::Straight, size, top};
  if (rules.hasPairRuns && isPairRun(cards)) return Shape{Kind::PairRun, size, top};
  return std::nullopt;
}

// Called for shapes that differ in kind or size, so four of a kind against four of a kind does not
// come here.
bool chops(const ThrowRules& rules, const Shape& mine, const Shape& other) {
  const bool isFour = mine.is(Kind::Set, 4);
  const bool isFourPairs = mine.is(Kind::PairRun, 8);
  if (other.isTwos() && other.size == 1) return isFour || isFourPairs || mine.is(Kind::PairRun, 6);
  if (!rules.hasPairRuns) return false;
  if ((other.isTwos() && other.size == 2) || other.is(Kind::PairRun, 6)) return isFour || isFourPairs;
  return other.is(Kind::Set, 4) && isFourPairs;
}

/// Every run that starts at the hand's card `first` and takes the lowest `width` cards of each index.
void addRuns(std::vector<Cards>& throws, const Cards& hand, std::size_t first, std::size_t width, int suit) {
  Cards run;
  for (std::size_t position = first; position < hand.size(); ++position) {
    const int card = hand[position];
    // For pairs, four cards taken mean 4 / 2 = 2 indexes done, so the next card must lie two above
    // the first; a third card of an index is passed over.
    const int wanted = indexOf(hand[first]) + static_cast<int>(run.size() / width);
    if (indexOf(card) != wanted || (suit != AnySuit && suitOf(card) != suit)) continue;
    run.push_back(card);
    if (run.size() >= 3 * width && run.size() % width == 0) throws.push_back(run);
  }
}

/// The sets and the plainest runs of a sorted hand, legal or not.
std::vector<Cards> candidates(const ThrowRules& rules, const Cards& hand) {
  std::vector<Cards> throws;
  for (std::size_t first = 0; first < hand.size(); ++first) {
    // Fixes the end before the loop appends, so a card joins each earlier set once. Three cards of
    // an index yield three singles, three pairs and one triple.
    const std::size_t shorterSets = throws.size();
    for (std::size_t earlier = 0; earlier < shorterSets; ++earlier) {
      if (indexOf(throws[earlier][0]) == indexOf(hand[first]))
        throws.push_back(flatten({throws[earlier], {hand[first]}}));
    }
    throws.push_back({hand[first]});
  }
  for (std::size_t first = 0; first < hand.size(); ++first) {
    addRuns(throws, hand, first, 1, rules.followsSuit ? suitOf(hand[first]) : AnySuit);
    addRuns(throws, hand, first, 2, AnySuit);
  }
  return throws;
}

}  // namespace

bool isLegalThrow(const ThrowRules& rules, const Cards& cards, const Cards& onTable) {
  const Cards ordered = sorted(cards);
  const auto mine = shapeOf(rules, ordered);
  if (!mine) return false;
  const Cards toBeat = sorted(onTable);
  const auto other = shapeOf(rules, toBeat);
  if (!other) return true;

  if (!mine->is(other->kind, other->size)) return chops(rules, *mine, *other);
  if (rules.followsSuit && !mine->isTwos() && !std::ranges::equal(ordered, toBeat, {}, suitOf, suitOf)) return false;
  return rules.suitBreaksTies ? heightOf(mine->top) > heightOf(other->top) : indexOf(mine->top) > indexOf(other->top);
}

Cards simplestThrow(const ThrowRules& rules, const Cards& hand, const Cards& onTable) {
  std::vector<Cards> throws = candidates(rules, sorted(hand));
  std::erase_if(throws, [&](const Cards& cards) { return !isLegalThrow(rules, cards, onTable); });
  if (throws.empty()) return {};

  return *std::ranges::min_element(throws, {}, [&](const Cards& cards) {
    const int size = static_cast<int>(cards.size());
    // The leader goes by the lowest card, then by the most cards. An answer goes by the fewest
    // cards, then by the lowest top card, so four of a kind chops a two only when no single card
    // beats it.
    return onTable.empty() ? std::pair(heightOf(cards.front()), -size) : std::pair(size, heightOf(cards.back()));
  });
}

}  // namespace standin
