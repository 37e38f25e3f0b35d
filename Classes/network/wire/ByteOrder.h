/*
 * Converts integers to and from big-endian bytes by shifting a 64-bit value, so the result does
 * not depend on the machine's own byte order.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// Big-endian integers, as every number travels.
namespace ByteOrder {

template <typename Integer>
Integer load(const std::uint8_t* bytes) {
  std::uint64_t value = 0;
  // The caller must supply sizeof(Integer) readable bytes. For a 16-bit integer, 01 02 gives 1 <<
  // 8 | 2 = 258.
  for (std::size_t i = 0; i < sizeof(Integer); ++i) value = value << 8 | bytes[i];
  return static_cast<Integer>(value);
}

template <typename Integer>
std::array<std::uint8_t, sizeof(Integer)> bytesOf(Integer value) {
  std::array<std::uint8_t, sizeof(Integer)> bytes{};
  auto rest = static_cast<std::uint64_t>(value);
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, rest >>= 8) *byte = static_cast<std::uint8_t>(rest);
  return bytes;
}

}  // namespace ByteOrder
