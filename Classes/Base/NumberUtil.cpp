/*
 * Turns arithmetic and parsing that could fail into a bounded number, so that callers have no
 * error to handle. Both parsers first drop what std::from_chars refuses at the front, and they
 * start from 0, which stands when nothing parses.
 */
#include "Base/NumberUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/Clock.h"

namespace Util {
namespace {

std::int64_t limit(bool negative) {
  return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

/// Leading blanks and a plus sign are allowed here, and std::from_chars takes neither.
std::string_view fromNumberOn(std::string_view text) {
  // A text of blanks alone gives npos, which the minimum turns into the full length, so nothing is
  // left.
  text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
  // The plus stays on "+-5", which then fails to parse and gives 0 instead of -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

template <typename Number>
std::from_chars_result parse(std::string_view text, Number& value) {
  return std::from_chars(text.data(), text.data() + text.size(), value);
}

}  // namespace

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  // A sum overflows only when both operands have the same sign, so that of `a` picks the limit.
  return __builtin_add_overflow(a, b, &sum) ? limit(a < 0) : sum;
}

std::int64_t saturatingSubtract(std::int64_t a, std::int64_t b) {
  std::int64_t difference = 0;
  // Here only operands of opposite signs overflow, and the true result has the sign of `a`.
  return __builtin_sub_overflow(a, b, &difference) ? limit(a < 0) : difference;
}

std::int64_t saturatingMultiply(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  return __builtin_mul_overflow(a, b, &product) ? limit((a < 0) != (b < 0)) : product;
}

std::int32_t narrowToInt(std::int64_t value) {
  using Limits = std::numeric_limits<std::int32_t>;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

std::int64_t leadingInteger(std::string_view text) {
  text = fromNumberOn(text);
  std::int64_t value = 0;
  return parse(text, value).ec == std::errc::result_out_of_range ? limit(text.starts_with('-')) : value;
}

double leadingDecimal(std::string_view text) {
  double value = 0;
  parse(fromNumberOn(text), value);
  // std::from_chars also accepts "inf" and "nan", which must not reach a caller's arithmetic.
  return std::isfinite(value) ? value : 0;
}

std::int64_t systemCurrentMilisecond() { return engine::clock::wallMilliseconds(); }

std::tm localTime(std::int64_t milliseconds) {
  const std::time_t seconds = milliseconds / MillisecondsPerSecond;
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}

}  // namespace Util
