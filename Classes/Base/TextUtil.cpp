/*
 * Formats amounts and handicaps, cuts texts and encodes bytes, working on single bytes with its
 * own character tests instead of the locale's. The functions keep no state and return new strings,
 * so a caller's text is never changed. Malformed input gives a plain fallback, such as 0 for a
 * number or no value from the Base64 decoder.
 */
#include "Base/TextUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

#include "Base/NumberUtil.h"

namespace Util {
namespace {

constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }

std::string_view quarterOf(double fraction) {
  if (fraction > 0.5) return "3/4";
  if (fraction > 0.25) return "1/2";
  return fraction > 0 ? "1/4" : "";
}

std::string wholeNumber(double value) {
  // Room for the 309 digits of the largest double and one more character, so the conversion cannot
  // run out of space.
  std::array<char, std::numeric_limits<double>::max_exponent10 + 2> digits{};
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, 0).ptr};
}

}  // namespace

std::string convertMoneyToString(std::int64_t amount) { return convertMoney(std::max<std::int64_t>(amount, 0)); }

std::string convertMoney(std::int64_t amount) {
  auto text = std::to_string(amount);
  const std::size_t sign = amount < 0 ? 1 : 0;
  // Works from the right, so an inserted dot does not move the positions still to come. "-1234567"
  // becomes "-1234.567", then "-1.234.567"; counting the sign keeps "-123" from becoming "-.123".
  for (auto end = text.size(); end > sign + 3; end -= 3) text.insert(end - 3, 1, '.');
  return text;
}

std::string convertFloat2Hs(std::string_view text, bool compact) {
  const double value = leadingDecimal(text);
  // The sign is set aside first, because the floor of -1.75 is -2 and would leave a quarter
  // instead of three.
  const double whole = std::floor(std::abs(value));
  const std::string quarter(quarterOf(std::abs(value) - whole));
  const std::string sign = value < 0 ? "-" : "";
  if (compact && quarter.empty()) return sign + wholeNumber(whole);
  if (compact && whole == 0) return sign + quarter;
  return sign + wholeNumber(whole) + ' ' + quarter;
}

std::int64_t convertString2Long(std::string_view text) {
  std::string digits;
  std::copy_if(text.begin(), text.end(), std::back_inserter(digits), isDigit);
  // A minus sign is dropped with the other characters, so "-1.234" gives 1234. No digits at all
  // give 0.
  return leadingInteger(digits);
}

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> pieces;
  // An empty delimiter would be found at 0 without ever advancing, so it skips the loop and the
  // text stays whole.
  while (!delimiter.empty()) {
    const auto end = text.find(delimiter);
    if (end == std::string_view::npos) break;
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + delimiter.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> splitString(std::string_view text, char delimiter) {
  if (text.empty()) return {};
  return split(text, {&delimiter, 1});
}

std::string easytolowerstr(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (isUpper(c)) c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

std::string cutUtf8(std::string_view text, std::size_t maxBytes) {
  // Bytes of the form 10xxxxxx continue a character, so the cut moves back until it stands before
  // a first byte. A two-byte character with room for one byte is left out entirely.
  const auto continuesCharacter = [&](std::size_t at) { return at < text.size() && (text[at] & 0xC0) == 0x80; };
  while (maxBytes > 0 && continuesCharacter(maxBytes)) --maxBytes;
  return std::string(text.substr(0, maxBytes));
}

bool isWebAddress(std::string_view address) {
  const auto lowered = easytolowerstr(address);
  return lowered.starts_with("http://") || lowered.starts_with("https://");
}

std::string percentEncode(std::string_view text) {
  constexpr std::string_view Unreserved = "-._~";
  constexpr std::string_view Hex = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    if (isDigit(c) || isUpper(c) || isLower(c) || Unreserved.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      // The masks matter where char is signed: shifting a byte such as 0xC3 then copies the sign
      // into the upper bits.
      encoded += {'%', Hex[c >> 4 & 0xF], Hex[c & 0xF]};
    }
  }
  return encoded;
}

std::string base64Encode(std::string_view bytes, Base64 alphabet) {
  std::string text;
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const auto group = bytes.substr(at, 3);
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 3; ++i) bits = bits << 8 | (i < group.size() ? group[i] & 0xFF : 0);
    // A group of n bytes fills n + 1 digits and the rest is padding: "M" gives "TQ==".
    for (std::size_t i = 0; i < 4; ++i) text += i <= group.size() ? Base64Digits[bits >> (18 - 6 * i) & 0x3F] : '=';
  }
  if (alphabet == Base64::FileName) std::replace(text.begin(), text.end(), '/', '_');
  return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // At most two signs are padding; a third stays and fails the lookup below.
  for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

  std::string bytes;
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const char c : text) {
    const auto digit = Base64Digits.find(c);
    if (digit == std::string_view::npos) return std::nullopt;
    bits = bits << 6 | static_cast<std::uint32_t>(digit);
    bitCount += 6;
    if (bitCount >= 8) {
      // Bits short of a byte wait for the next digit, and those left at the end are dropped: "TQ"
      // carries 12 bits, which give "M" and 4 to spare.
      bitCount -= 8;
      bytes += static_cast<char>(bits >> bitCount);
    }
  }
  return bytes;
}

}  // namespace Util
