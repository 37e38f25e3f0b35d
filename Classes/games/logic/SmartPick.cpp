#include "games/logic/SmartPick.h"

#include <algorithm>

#include "games/logic/CardGroups.h"

namespace Util {
namespace {

constexpr int Four = 4;
constexpr int ThreePairs = 6;
constexpr int FourPairs = 8;

using SetFinder = CardBytes (*)(const CardBytes& hand, int position);

// Positions are signed throughout: -1 stands for a card that is not in the list, and takes part in the arithmetic.
int count(const CardBytes& cards) { return static_cast<int>(cards.size()); }

void dropFirst(CardBytes& cards, int number) { cards.erase(cards.begin(), cards.begin() + number); }

void dropIndexesBelow(CardBytes& cards, int index) {
  std::erase_if(cards, [index](int card) { return getIdxCard(card) < index; });
}

/// A tap that asks for a pick, with the hand and the throw in card order.
struct Tap {
  Tap(const CardBytes& handCards, const CardBytes& thrownCards, int touchedCard)
      : hand(sort(handCards)),
        thrown(sort(thrownCards)),
        touched(touchedCard),
        position(getPost(hand, touched)),
        size(count(thrown)) {}

  bool canBeAnswered() const { return size > 0 && position >= 0; }
  bool answersStraight() const { return size >= 3 && getIdxCard(thrown[0]) != getIdxCard(thrown[1]); }
  int touchedIndex() const { return getIdxCard(touched); }
  int lowIndex() const { return getIdxCard(thrown.front()); }
  int top() const { return thrown.back(); }
  CardBytes set() const { return getDeckOfcards(hand, position); }

  CardBytes four() const {
    CardBytes cards = set();
    if (count(cards) != Four) cards.clear();
    return cards;
  }

  CardBytes hand;
  CardBytes thrown;
  int touched;
  int position;
  int size;
};

/// The first position at which enough cards end on one that beats `card`, or -1.
int firstBeatingPosition(const Tap& tap, const CardBytes& cards, int card) {
  for (int position = tap.size - 1; position < count(cards); ++position) {
    if (beats(cards[position], card)) return position;
  }
  return -1;
}

/// Cuts a straight to the length of the throw, around the touched card, sparing cards that belong to a set.
CardBytes trimToWindow(const Tap& tap, CardBytes straight, SetFinder findSet) {
  const auto isPaired = [&](int position) { return !findSet(tap.hand, getPost(tap.hand, straight[position])).empty(); };
  const int touchedAt = getPost(straight, tap.touched);

  if (touchedAt > 0 && touchedAt < count(straight) - 1) {
    int end = std::max(tap.size, touchedAt + 1);
    while (end < count(straight) && !isPaired(end)) ++end;
    straight.resize(end);

    int start = std::min(touchedAt, end - tap.size);
    while (start > 0 && !isPaired(start - 1)) --start;
    dropFirst(straight, start);
  }
  dropFirst(straight, std::max(0, getPost(straight, tap.touched) - tap.size + 1));
  straight.resize(tap.size);
  return straight;
}

/// The part of a straight that holds the touched card and ends on a card that beats `card`.
CardBytes beatingWindow(const Tap& tap, CardBytes straight, int card) {
  const int beater = firstBeatingPosition(tap, straight, card);
  if (beater < 0 || beater - getPost(straight, tap.touched) + 1 > tap.size) return {};
  dropFirst(straight, beater + 1 - tap.size);
  return trimToWindow(tap, std::move(straight), getDeckOfcards);
}

/// The lowest cards of the touched card's set, the last one replaced by the first that beats the throw.
CardBytes lowestPlusBeater(const Tap& tap) {
  CardBytes set = tap.set();
  const int beater = firstBeatingPosition(tap, set, tap.top());
  if (beater < 0) return {};
  set[tap.size - 1] = set[beater];
  set.resize(tap.size);
  return set;
}

CardBytes unlessLoneTwo(CardBytes cards) {
  if (cards.size() >= 3 && std::ranges::count_if(cards, isTwoCard) == 1) cards.clear();
  return cards;
}

// Miền Nam

/// Cuts a run of more than four pairs above the touched pair; with `mustBeat`, only at a card that beats the throw.
CardBytes cutToFourPairs(const Tap& tap, CardBytes run, bool mustBeat = false) {
  for (int cut = FourPairs; cut < count(run); cut += 2) {
    if (getIdxCard(run[cut]) > tap.touchedIndex() && (!mustBeat || beats(run[cut], tap.top()))) run.resize(cut);
  }
  dropFirst(run, std::max(0, count(run) - FourPairs));
  return run;
}

/// Answers one or two twos, a four or a pair run.
CardBytes chop(const Tap& tap) {
  const CardBytes run = getDeckChainOfcards(tap.hand, tap.position);
  CardBytes four = tap.four();
  const bool hasFourPairs = count(run) >= FourPairs;

  if (tap.size <= 2 && tap.lowIndex() == tienlen::Two) {
    if (hasFourPairs) return cutToFourPairs(tap, run);
    return tap.size == 1 && four.empty() ? run : four;
  }
  if (tap.size == Four && getIdxCard(tap.thrown[2]) == tap.lowIndex()) {
    if (hasFourPairs) return cutToFourPairs(tap, run);
    return tap.touchedIndex() > tap.lowIndex() ? four : CardBytes{};
  }
  if (tap.size == FourPairs && hasFourPairs && !beats(tap.top(), run.back())) return cutToFourPairs(tap, run);
  if (tap.size == ThreePairs) {
    if (!four.empty()) return four;
    if (hasFourPairs || (!run.empty() && beats(run.back(), tap.top()))) return cutToFourPairs(tap, run, true);
  }
  return {};
}

bool needsChop(const Tap& tap) {
  return tap.lowIndex() != getIdxCard(tap.top()) || tap.size == Four ||
         (tap.size <= 2 && tap.lowIndex() == tienlen::Two);
}

CardBytes southernSet(const Tap& tap) {
  CardBytes set = tap.set();
  const int beater = firstBeatingPosition(tap, set, tap.top());
  if (beater < 0) return {};
  // Cards above the first beater go first; only then may the beater itself give way to the touched card.
  for (const int lowest : {beater + 1, 0}) {
    for (int position = count(set) - 1; position >= lowest && count(set) > tap.size; --position) {
      if (set[position] != tap.touched) set.erase(set.begin() + position);
    }
  }
  return set;
}

CardBytes southernStraight(const Tap& tap) {
  if (tap.touchedIndex() < tap.lowIndex()) return {};
  CardBytes straight = getChainOfCards(tap.hand, tap.position, tap.top(), false);
  dropIndexesBelow(straight, tap.lowIndex());
  return beatingWindow(tap, std::move(straight), tap.top());
}

// Miền Bắc

CardBytes northernSet(const Tap& tap) {
  if (isTwoCard(tap.touched)) return lowestPlusBeater(tap);
  if (tap.touchedIndex() < tap.lowIndex()) return {};

  CardBytes matching;
  for (const int card : getgetDeckOfcardsSampleColor(tap.hand, tap.position)) {
    if (count(matching) < tap.size && getColorCard(card) == getColorCard(tap.thrown[matching.size()])) {
      matching.push_back(card);
    }
  }
  if (count(matching) < tap.size || getPost(matching, tap.touched) < 0) return {};
  return matching;
}

CardBytes northernStraight(const Tap& tap) {
  if (tap.touchedIndex() <= tap.lowIndex() || getColorCard(tap.touched) != getColorCard(tap.thrown[0])) return {};
  CardBytes straight = getChainOfCardsSampleColor(tap.hand, tap.position);
  if (count(straight) < tap.size) return {};
  return trimToWindow(tap, std::move(straight), getgetDeckOfcardsSampleColor);
}

// Sâm

bool wraps(const CardBytes& straight) {
  return !straight.empty() && getIdxCard(straight.front()) == tienlen::Three && isTwoCard(straight.back());
}

/// Both straights start with an ace or a two, so they are compared with those below the three.
CardBytes wrappedAgainstWrapped(const Tap& tap, const CardBytes& candidate) {
  constexpr int Shift = tienlen::AceLowShift;
  constexpr int ShiftedTwo = 1;
  const Tap shifted(transCard(tap.hand, Shift), transCard(tap.thrown, Shift), transCard(tap.touched, Shift));
  if (shifted.touchedIndex() <= shifted.lowIndex()) return {};

  CardBytes straight = sort(transCard(candidate, Shift));
  dropIndexesBelow(straight, shifted.lowIndex() + 1);
  if (count(straight) > tap.size && getIdxCard(straight[0]) == ShiftedTwo && straight[0] != shifted.touched) {
    dropFirst(straight, 1);
  }
  return transCard(beatingWindow(shifted, std::move(straight), shifted.top()), -Shift);
}

CardBytes samStraight(const Tap& tap) {
  CardBytes straight = getChainOfCards(tap.hand, tap.position, tap.top(), true);
  if (count(straight) < tap.size) return {};

  if (!wraps(tap.thrown)) {
    if (tap.touchedIndex() <= tap.lowIndex()) return {};
    // An ace that stood below the three must go with its two: it does not follow the cards that remain.
    if (wraps(straight)) std::erase_if(straight, [](int card) { return getIdxCard(card) >= tienlen::Ace; });
    dropIndexesBelow(straight, tap.lowIndex() + 1);
    return beatingWindow(tap, std::move(straight), tap.top());
  }
  if (wraps(straight)) return wrappedAgainstWrapped(tap, straight);
  if (count(straight) == tap.size) return straight;

  const auto firstAceOrTwo = std::ranges::lower_bound(tap.thrown, tienlen::Ace, {}, getIdxCard);
  return beatingWindow(tap, std::move(straight), *(firstAceOrTwo - 1));
}

}  // namespace

CardBytes smartGetCardTLMN(const CardBytes& hand, const CardBytes& lastThrow, int touched) {
  const Tap tap(hand, lastThrow, touched);
  if (!tap.canBeAnswered()) return {};
  if (tap.answersStraight()) return southernStraight(tap);
  return needsChop(tap) ? chop(tap) : southernSet(tap);
}

CardBytes smartGetCardTLMB(const CardBytes& hand, const CardBytes& lastThrow, int touched) {
  const Tap tap(hand, lastThrow, touched);
  if (!tap.canBeAnswered()) return {};
  return tap.answersStraight() ? unlessLoneTwo(northernStraight(tap)) : northernSet(tap);
}

CardBytes smartGetCardSAM(const CardBytes& hand, const CardBytes& lastThrow, int touched) {
  const Tap tap(hand, lastThrow, touched);
  if (!tap.canBeAnswered()) return {};
  if (tap.answersStraight()) return samStraight(tap);
  if (tap.size == 1 && isTwoCard(tap.top())) return tap.four();
  return tap.touchedIndex() > tap.lowIndex() ? lowestPlusBeater(tap) : CardBytes{};
}

}  // namespace Util
