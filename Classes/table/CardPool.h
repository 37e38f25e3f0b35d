#pragma once

#include "games/logic/CardBytes.h"
#include "table/Cards.h"

class Message;

/// The 52 cards of a table. They are made once, as the table's children, and from then on only shown, moved and turned.
class CardPool {
 public:
  /// Where a reset leaves the cards, and so where a deal starts from.
  static constexpr Point RestingPlace{366, 222};

  CardPool(Node& table, CardOrder order);

  /// The card that a received byte names, or null.
  Cards* find(int byte) const;
  /// Skips the bytes that name no card.
  CardList findAll(const CardBytes& bytes) const;
  /// The bytes that name a card, in their order.
  CardBytes validBytes(CardBytes bytes) const;

  int byteOf(const Cards* card) const;
  CardBytes bytesOf(const CardList& cards) const;

  const CardList& all() const { return cards_; }
  /// Every card hidden and face down at the resting place, whatever move or turn it was in.
  void reset();

 private:
  CardOrder order_;
  CardList cards_;
};

/// A 16-bit count and that many card bytes, unchecked.
CardBytes readCardBytes(Message& message);
