#pragma once

/// One of the 52 playing cards, as a plain value. A card sprite carries one.
struct Card {
  static constexpr int RankCount = 13;
  static constexpr int SuitCount = 4;
  static constexpr int DeckSize = RankCount * SuitCount;

  static constexpr int Ace = 0;
  static constexpr int Two = 1;
  static constexpr int Jack = 10;

  static constexpr int Diamonds = 0;
  static constexpr int Hearts = 1;
  static constexpr int Spades = 2;
  static constexpr int Clubs = 3;

  int rank = Ace;  ///< The rank index: 0 is the ace, 12 the king.
  int suit = Diamonds;

  /// Where a table's card pool keeps this card's sprite.
  constexpr int poolIndex() const { return rank * SuitCount + suit; }
  static constexpr Card atPoolIndex(int index) { return {index / SuitCount, index % SuitCount}; }

  bool operator==(const Card&) const = default;
};
