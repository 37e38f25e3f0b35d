#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

namespace standin {

/// Seeded chance. It avoids the standard distributions, whose results differ from library to library.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  /// From `low` to `high`, both included.
  int between(int low, int high) { return low + static_cast<int>(engine_() % static_cast<unsigned>(high - low + 1)); }
  bool chance(int percent) { return between(0, 99) < percent; }

  /// One element of a list that is not empty.
  auto& pick(auto& list) { return list[between(0, static_cast<int>(std::size(list)) - 1)]; }

  void shuffle(auto& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
      std::swap(list[last], list[between(0, last)]);
    }
  }

 private:
  std::mt19937 engine_;
};

}  // namespace standin
