#pragma once

#include <optional>

#include "standin/tables/rules/Cards.h"

namespace standin {

using Melds = std::vector<Cards>;

/// Three or more cards of one index, or of one suit in a row; the ace is low.
bool isMeld(const Cards& cards);

/// The ace counts 1, the king 13.
int pointsOf(const Cards& cards);

/// Whether all are melds and each eaten card lies in one of its own.
bool areValidMelds(const Melds& melds, const Cards& eaten);

/// The valid melds that leave at most one card or else the fewest points; none when an eaten card finds no meld.
std::optional<Melds> bestMelds(const Cards& hand, const Cards& eaten);

}  // namespace standin
