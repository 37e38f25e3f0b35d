#pragma once

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "games/logic/CardBytes.h"

/// A hand, a throw of other cards to beat, and the card of the hand that is tapped.
struct RandomTap {
  CardBytes hand;
  CardBytes thrown;
  int touched;
};

/// Sets, straights, pair runs and nonsense, against hands that are often rich in sets and runs.
inline std::vector<RandomTap> randomTaps(int number) {
  std::mt19937 random(1);
  const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };

  std::vector<RandomTap> taps(number);
  for (RandomTap& tap : taps) {
    CardBytes deck(Card::DeckSize);
    std::iota(deck.begin(), deck.end(), 0);
    std::ranges::shuffle(deck, random);

    const int ranks = between(0, 1) == 0 ? 1 : between(2, 5);
    const int copies = ranks == 1 ? between(1, 4) : between(1, 2);
    const int first = between(0, Card::RankCount - 1);
    const int suit = between(0, 1) == 0 ? between(0, 3) : -1;
    for (int i = 0; i < ranks * copies; ++i) {
      const auto card = std::ranges::find_if(deck, [&](int byte) {
        return Util::getIdxCard(byte) == (first + i / copies) % Card::RankCount &&
               (suit < 0 || copies > 1 || Util::getColorCard(byte) == suit);
      });
      tap.thrown.push_back(*card);
      deck.erase(card);
    }

    const int spread = between(5, Card::RankCount);
    const int lowest = between(0, Card::RankCount - 1);
    std::erase_if(deck, [&](int byte) { return Util::getIdxCard(Util::transCard(byte, -lowest)) >= spread; });
    deck.resize(std::min<size_t>(deck.size(), std::min(between(1, 24), 13)));
    tap.hand = deck;
    tap.touched = deck.front();
  }
  return taps;
}
