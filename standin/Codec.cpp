/*
 * Converts between C++ values and payload bytes: big-endian numbers, and text that is UTF-8 in
 * memory and counted UTF-16 units on the wire. Writer appends its numbers through number(), while
 * every field Reader takes comes through raw(), which checks the remaining length.
 */
#include "standin/Codec.h"

#include <algorithm>
#include <bit>

namespace standin {
namespace {

constexpr char32_t FirstSupplementary = 0x10000;
constexpr char32_t HighSurrogate = 0xD800;
constexpr char32_t LowSurrogate = 0xDC00;
constexpr char32_t SurrogateBits = 0x3FF;
constexpr char32_t Replacement = 0xFFFD;

/// Expects well-formed text, which the stand-in's literals and Reader::text() are.
std::u16string toUtf16(std::string_view utf8) {
  std::u16string units;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<std::uint8_t>(utf8[at++]);
    const int length = std::countl_one(lead);
    // The leading ones of the first byte give the sequence length, and the mask strips them: C3 A9
    // has length 2, so 3 << 6 | 0x29 makes E9. ASCII has none and keeps its seven bits.
    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length && at < utf8.size(); ++i) point = point << 6 | (utf8[at++] & 0x3F);
    if (point < FirstSupplementary) {
      units += static_cast<char16_t>(point);
    } else {
      // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, give D83D and its lower ten, 0x200,
      // give DE00.
      units += static_cast<char16_t>(HighSurrogate | (point - FirstSupplementary) >> 10);
      units += static_cast<char16_t>(LowSurrogate | (point & SurrogateBits));
    }
  }
  return units;
}

void appendUtf8(std::string& text, char32_t point) {
  constexpr char32_t Leads[] = {0x00, 0xC0, 0xE0, 0xF0};
  int following = (point >= 0x80) + (point >= 0x800) + (point >= FirstSupplementary);
  text += static_cast<char>(Leads[following] | point >> 6 * following);
  while (following-- > 0) text += static_cast<char>(0x80 | (point >> 6 * following & 0x3F));
}

bool isSurrogate(char32_t unit, char32_t kind) { return (unit & ~SurrogateBits) == kind; }

}  // namespace

Writer& Writer::number(std::int64_t value, int width) {
  while (width-- > 0) bytes_.push_back(static_cast<std::uint8_t>(value >> 8 * width));
  return *this;
}

Writer& Writer::text(std::string_view utf8) {
  // The cut keeps the count positive in the signed 16-bit field that Reader::text() reads.
  const auto units = toUtf16(utf8).substr(0, INT16_MAX);
  i16(std::ssize(units));
  for (const char16_t unit : units) i16(unit);
  return *this;
}

Writer& Writer::raw(std::span<const std::uint8_t> bytes) {
  for (const auto byte : bytes) bytes_.push_back(byte);
  return *this;
}

std::uint64_t Reader::number(std::size_t width) {
  std::uint64_t value = 0;
  for (const auto byte : raw(width)) value = value << 8 | byte;
  return value;
}

std::string Reader::text() {
  std::u32string units;
  for (int count = i16(); count > 0; --count) units += static_cast<char32_t>(number(2));

  std::string text;
  for (std::size_t at = 0; at < units.size(); ++at) {
    char32_t point = units[at];
    // For a high surrogate at the very end, units[at + 1] is the string's terminating null, which
    // is no low surrogate, so the unit becomes the replacement character.
    if (isSurrogate(point, HighSurrogate) && isSurrogate(units[at + 1], LowSurrogate)) {
      point = FirstSupplementary + ((point & SurrogateBits) << 10 | (units[++at] & SurrogateBits));
    } else if (isSurrogate(point, HighSurrogate) || isSurrogate(point, LowSurrogate)) {
      point = Replacement;
    }
    appendUtf8(text, point);
  }
  return text;
}

// A negative count would turn into a huge size_t, so it is read as an empty array.
Bytes Reader::array() { return raw(std::max(i16(), 0)); }

Bytes Reader::raw(std::size_t count) {
  if (count > rest_.size()) throw ShortPayload();
  Bytes bytes(rest_.begin(), rest_.begin() + count);
  rest_ = rest_.subspan(count);
  return bytes;
}

}  // namespace standin
