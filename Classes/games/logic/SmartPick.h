#pragma once

// A smart pick proposes the cards to select when the player taps `touched` in `hand` and has to beat `lastThrow`. Both
// lists may be in any order; all bytes are in the Tiến lên order. An empty result is no proposal.
//
// It is only a proposal, which the server judges: it may leave out the touched card, or fail to beat the throw.

#include "games/logic/CardBytes.h"

using SmartPick = CardBytes (*)(const CardBytes& hand, const CardBytes& lastThrow, int touched);

namespace Util {

/// Tiến lên miền Nam: fours and pair runs answer twos and each other.
CardBytes smartGetCardTLMN(const CardBytes& hand, const CardBytes& lastThrow, int touched);

/// Tiến lên miền Bắc: an answer repeats the suits of the throw, unless it is of twos.
CardBytes smartGetCardTLMB(const CardBytes& hand, const CardBytes& lastThrow, int touched);

/// Sâm: only a four answers a two, and a straight may start with the ace or the two.
CardBytes smartGetCardSAM(const CardBytes& hand, const CardBytes& lastThrow, int touched);

}  // namespace Util
