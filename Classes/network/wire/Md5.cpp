/*
 * Computes an MD5 digest in three stages: the text is padded to whole 64-byte blocks, each block
 * is mixed into a state of four 32-bit words, and the final words are written as hexadecimal. The
 * blocks must be taken in order, since each starts from the state that the one before it left.
 */
#include "network/wire/Md5.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

using State = std::array<std::uint32_t, 4>;

constexpr std::size_t BlockSize = 64;
constexpr std::size_t LengthSize = 8;
constexpr int Steps = 64;
constexpr int StepsPerRound = 16;
constexpr State InitialState = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
constexpr std::array<std::array<int, 4>, 4> Rotations = {
    {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}}};

/// The RFC defines its table of constants as the first 32 bits of these sines.
std::uint32_t stepConstant(int step) {
  return static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(step + 1)), 32));
}

std::uint32_t littleEndianWord(std::string_view block, int index) {
  std::uint32_t word = 0;
  // Goes from the highest byte down, so the bytes 01 02 03 04 give 0x04030201.
  for (int byte = 3; byte >= 0; --byte) word = word << 8 | static_cast<unsigned char>(block[index * 4 + byte]);
  return word;
}

void digestBlock(std::string_view block, State& state) {
  auto [a, b, c, d] = state;
  for (int step = 0; step < Steps; ++step) {
    const int round = step / StepsPerRound;
    const std::array mix = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
    // Holds one candidate for each round. Step 17 is in round 1 and so reads word (5 * 17 + 1) %
    // 16 = 6.
    const std::array word = {step, 5 * step + 1, 3 * step + 5, 7 * step};
    const auto sum = a + mix[round] + stepConstant(step) + littleEndianWord(block, word[round] % 16);
    a = d;
    d = c;
    c = b;
    b += std::rotl(sum, Rotations[round][step % 4]);
  }
  state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

std::string padded(std::string_view text) {
  std::string bytes(text);
  // The marker is added even when the text fills its block. A text of 55 bytes ends up as 64, but
  // one of 56 needs a second block: 56 + 1 + 63 zeros + 8 = 128.
  bytes += '\x80';
  while (bytes.size() % BlockSize != BlockSize - LengthSize) bytes += '\0';
  std::uint64_t bits = std::uint64_t{text.size()} * 8;
  for (std::size_t i = 0; i < LengthSize; ++i, bits >>= 8) bytes += static_cast<char>(bits);
  return bytes;
}

}  // namespace

std::string md5(std::string_view text) {
  const auto bytes = padded(text);
  auto state = InitialState;
  for (std::size_t offset = 0; offset < bytes.size(); offset += BlockSize) {
    digestBlock(std::string_view(bytes).substr(offset, BlockSize), state);
  }

  constexpr std::string_view Digits = "0123456789abcdef";
  std::string digest;
  for (auto word : state) {
    for (int byte = 0; byte < 4; ++byte, word >>= 8) digest += {Digits[word >> 4 & 0xF], Digits[word & 0xF]};
  }
  return digest;
}
