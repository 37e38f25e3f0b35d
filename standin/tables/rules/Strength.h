#pragma once

#include "standin/tables/rules/Cards.h"

namespace standin {

/// How good a hand is: the greater list wins. It ends with the highest card, so two hands never tie.
using Strength = std::vector<int>;
using Ranking = Strength (*)(const Cards& hand);

/// The last digit of the sum, where 0 counts as 10.
Strength baCayStrength(const Cards& hand);
/// Three court cards, else the last digit of the sum, with a court card as 10.
Strength baiCaoStrength(const Cards& hand);
/// Three of a kind, three in a row, else as in Bài Cào.
Strength liengStrength(const Cards& hand);
/// The usual order of five-card hands, from the straight flush down to the high card.
Strength xiToStrength(const Cards& hand);

}  // namespace standin
