/*
 * Converts text one code point at a time, holding each as a full 32-bit value between the two
 * encodings. Toward UTF-16, bytes are taken off the front of a view until it is empty; toward
 * UTF-8, surrogate pairs are joined first and each value is then spread over one to four bytes.
 * Neither direction reports an error, so the loops simply go on after a replaced character.
 */
#include "network/wire/Unicode.h"

#include <array>
#include <bit>

namespace Unicode {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogatesEnd = 0xE000;
constexpr char32_t FirstPair = 0x10000;
constexpr char32_t LastCodePoint = 0x10FFFF;
/// The least code point that needs one, two and three continuation bytes.
constexpr std::array<char32_t, 3> LeastWithTrail = {0x80, 0x800, FirstPair};

bool isHigh(char32_t unit) { return unit >= HighSurrogates && unit < LowSurrogates; }
bool isLow(char32_t unit) { return unit >= LowSurrogates && unit < SurrogatesEnd; }

// Needs a non-empty text and takes at least the lead byte, so the caller's loop ends. A byte that
// fails as a continuation stays in the text and is read next as a lead.
char32_t takeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return Replacement;

  char32_t point = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
    point = point << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // The bytes C0 80 give 0, which is below 0x80 and so overlong.
  const bool overlong = point < LeastWithTrail[length - 2];
  return overlong || point > LastCodePoint || isHigh(point) || isLow(point) ? Replacement : point;
}

void appendUtf8(char32_t point, std::string& text) {
  constexpr std::array<char32_t, 4> LeadBits = {0x00, 0xC0, 0xE0, 0xF0};
  int trail = 0;
  // U+20AC passes 0x80 and 0x800, so two bytes trail: E2, 82, AC.
  for (const auto least : LeastWithTrail) trail += point >= least ? 1 : 0;
  text += static_cast<char>(LeadBits[trail] | point >> (6 * trail));
  while (trail-- > 0) text += static_cast<char>(0x80 | (point >> (6 * trail) & 0x3F));
}

}  // namespace

std::u16string toUtf16(std::string_view text, std::size_t maxUnits) {
  std::u16string units;
  while (!text.empty()) {
    const char32_t point = takeCodePoint(text);
    if (units.size() + (point < FirstPair ? 1 : 2) > maxUnits) break;
    if (point < FirstPair) {
      units += static_cast<char16_t>(point);
    } else {
      // U+1F600 less 0x10000 is 0xF600, which gives D83D and DE00.
      units += static_cast<char16_t>(HighSurrogates + ((point - FirstPair) >> 10));
      units += static_cast<char16_t>(LowSurrogates + (point & 0x3FF));
    }
  }
  return units;
}

std::string toUtf8(std::u16string_view units) {
  std::string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t point = units[i];
    if (isHigh(point) && i + 1 < units.size() && isLow(units[i + 1])) {
      point = FirstPair + ((point - HighSurrogates) << 10) + (units[++i] - LowSurrogates);
    } else if (isHigh(point) || isLow(point)) {
      point = Replacement;
    }
    appendUtf8(point, text);
  }
  return text;
}

}  // namespace Unicode
