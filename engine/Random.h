#pragma once

#include <cstdint>
#include <functional>

// Chance for games and effects, for any thread. It is seeded afresh in every run, and is not fit for secrets.
namespace engine {

/// Any integer from `lowest` to `highest`, both included, each equally likely; `lowest` when the range is empty.
int randomInt(int lowest, int highest);

/// A number between `lowest` and `highest`.
float randomFloat(float lowest = 0, float highest = 1);

/// Makes the draws that follow the same in every run.
void seedRandom(std::uint32_t seed);

/// Lets `source` answer each `randomInt`, so that a test can script the draws; an empty one restores chance.
void setRandomSource(std::function<int(int lowest, int highest)> source);

}  // namespace engine
