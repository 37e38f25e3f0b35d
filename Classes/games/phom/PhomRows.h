#pragma once

#include "table/UserChart.h"

/// Lays out the three rows that each seat of a Phỏm table has. From the seat's edge of the table inwards they are its
/// hand (of another player, only the cards that he has eaten), its melds and the cards that it has thrown.
namespace phom {

/// The lower edge of the own hand.
inline constexpr float HandY = 64;

void updateArray(const UserChart& seat, Arrival arrival = Arrival::Together);
void updateEatenCard(const UserChart& seat);
void updateThrowCard(const UserChart& seat);

}  // namespace phom
