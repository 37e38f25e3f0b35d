#pragma once

#include "tests/fuzz/Choices.h"

/// Each target takes any bytes, does the same for the same bytes, and reports a fault as a test failure.
namespace fuzz {

/// The input is a stream from the server. However it is divided, the same frames must come out.
void cutFrames(Input input);

/// The first byte chooses one of the places. The rest becomes hostile messages, damage to the stand-in's own, and a few
/// taps on what they have left on the screen. The client must work afterwards.
void feedMessages(Input input);

/// The first byte chooses one of the places. The rest becomes taps, drags, Back, well-formed messages out of order,
/// drops and log-outs. The client must work afterwards.
void runMonkey(Input input);

/// An input for the last two that begins at the seed's place, so that consecutive seeds go through all places.
std::vector<std::uint8_t> seededRun(std::uint32_t seed, std::size_t length);

}  // namespace fuzz
