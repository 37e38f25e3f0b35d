#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <span>
#include <vector>

namespace fuzz {

using Input = std::span<const std::uint8_t>;

/// Turns a fuzzer's bytes into decisions. Once they are used up, every decision is the first of its kind.
class Choices {
 public:
  explicit Choices(Input input) : rest_(input) {}

  bool isSpent() const { return rest_.empty(); }

  std::uint64_t bytes(int count) {
    std::uint64_t value = 0;
    for (; count > 0 && !isSpent(); --count, rest_ = rest_.subspan(1)) value = value << 8 | rest_.front();
    return value;
  }

  int below(std::size_t limit) { return static_cast<int>(bytes(limit > UINT8_MAX ? 2 : 1) % limit); }
  bool oneIn(int odds) { return below(odds) == odds - 1; }
  const auto& among(const auto& options) { return options[below(std::size(options))]; }

 private:
  Input rest_;
};

/// The same on every machine.
inline std::vector<std::uint8_t> seededBytes(std::uint32_t seed, std::size_t count) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> bytes(count);
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
  return bytes;
}

}  // namespace fuzz
