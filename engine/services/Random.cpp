/*
 * Draws random numbers from one generator, which a lock shares between threads. A scripted source,
 * if set, replaces it for integers only.
 */
#include "engine/Random.h"

#include <cmath>
#include <mutex>
#include <random>

namespace engine {
namespace {

std::mutex randomMutex;
std::mt19937 generator{std::random_device{}()};
std::function<int(int, int)> scriptedSource;

}  // namespace

int randomInt(int lowest, int highest) {
  // An empty or reversed range uses up no random number. Otherwise both ends can be drawn.
  if (highest <= lowest) return lowest;
  const std::lock_guard lock(randomMutex);
  // The script runs under the lock, so it must not draw numbers here itself.
  return scriptedSource ? scriptedSource(lowest, highest) : std::uniform_int_distribution(lowest, highest)(generator);
}

float randomFloat(float lowest, float highest) {
  const std::lock_guard lock(randomMutex);
  return std::lerp(lowest, highest, std::uniform_real_distribution<float>()(generator));
}

void seedRandom(std::uint32_t seed) {
  const std::lock_guard lock(randomMutex);
  generator.seed(seed);
}

void setRandomSource(std::function<int(int, int)> source) {
  const std::lock_guard lock(randomMutex);
  scriptedSource = std::move(source);
}

}  // namespace engine
