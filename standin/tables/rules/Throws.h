#pragma once

#include "standin/tables/rules/Cards.h"

namespace standin {

/// What sets the Tiến lên games and Sâm apart when cards are thrown.
struct ThrowRules {
  /// Three or more pairs in a row are a throw, and chop twos.
  bool hasPairRuns = false;
  /// A pair is of one colour, a straight of one suit, and an answer repeats the suits. Twos are exempt.
  bool followsSuit = false;
  /// At the same index the higher suit wins.
  bool suitBreaksTies = true;
  /// A straight may begin ace, two, three or two, three, four.
  bool hasLowStraights = false;
};

/// Whether `cards` may be thrown on `onTable`, which is empty for the leader.
bool isLegalThrow(const ThrowRules& rules, const Cards& cards, const Cards& onTable);

/// The leader's largest throw with his lowest card, or the cheapest answer; empty when there is none.
Cards simplestThrow(const ThrowRules& rules, const Cards& hand, const Cards& onTable);

}  // namespace standin
