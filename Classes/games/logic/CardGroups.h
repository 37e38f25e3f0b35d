#pragma once

// The finders collect the cards around a touched one that could be thrown together with it. Each takes a hand in card
// order (Util::sort) and the position of the touched card in it, and returns nothing when there is no such group.
// All bytes are in the Tiến lên order.

#include "games/logic/CardBytes.h"

namespace Util {

/// The pair, triple or four of the touched card's index, in card order.
CardBytes getDeckOfcards(const CardBytes& hand, int position);

/// The same, but a pair must be of one colour.
CardBytes getgetDeckOfcardsSampleColor(const CardBytes& hand, int position);

/// Three or more pairs of consecutive indexes, without twos, in card order.
CardBytes getDeckChainOfcards(const CardBytes& hand, int position);

/// The longest straight, in card order. At the index of `topCard`, the highest card of the last throw, it takes a card
/// that beats it if it can. With `wrap` the ace and the two may stand below the three, and king, ace, two comes back as
/// the two cards king, ace; without it a two is never part of a straight.
CardBytes getChainOfCards(const CardBytes& hand, int position, int topCard, bool wrap);

/// The longest straight within the touched card's suit group, in card order. It may end on a two.
CardBytes getChainOfCardsSampleColor(const CardBytes& hand, int position);

}  // namespace Util
