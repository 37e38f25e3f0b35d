/*
 * Writes amounts, numbers and dates as text and reads dates back. Times are kept in UTC; a fixed
 * offset is added to get the local day or clock time, and localTime() takes it off again.
 */
#include "standin/Wording.h"

#include <sstream>

namespace standin {
namespace {

constexpr std::chrono::hours AheadOfUtc{7};

}  // namespace

std::string formatChips(Chips chips) {
  auto text = std::to_string(chips);
  // Works from the right: 1250000 becomes 1250.000, then 1.250.000. Three digits get no dot.
  for (auto at = std::ssize(text) - 3; at > 0; at -= 3) text.insert(at, ".");
  return text;
}

std::string formatDigits(int number, std::size_t width) {
  const auto digits = std::to_string(number);
  // min() keeps the unsigned difference from wrapping when the number is longer than the width.
  return std::string(width - std::min(width, digits.size()), '0') + digits;
}

// For example, 18:00 UTC on 15 June is 01:00 local time, so the day is 16 June.
Day localDay(Time time) { return std::chrono::floor<std::chrono::days>(time + AheadOfUtc); }

Time localTime(Day day, std::chrono::minutes sinceMidnight) { return day + sinceMidnight - AheadOfUtc; }

std::string formatDay(Day day) {
  const std::chrono::year_month_day date(day);
  return formatDigits(unsigned{date.day()}, 2) + "/" + formatDigits(unsigned{date.month()}, 2) + "/" +
         std::to_string(int{date.year()});
}

std::string formatTime(Time time) {
  const std::chrono::hh_mm_ss clock(time + AheadOfUtc - localDay(time));
  return formatDay(localDay(time)) + " " + formatDigits(clock.hours().count(), 2) + ":" +
         formatDigits(clock.minutes().count(), 2);
}

std::optional<Day> parseDay(const std::string& text) {
  unsigned day = 0;
  unsigned month = 0;
  int year = 0;
  char slash = 0;
  if (!(std::istringstream(text) >> day >> slash >> month >> slash >> year)) return std::nullopt;
  const auto date = std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day);
  // A date such as 31/02/2024 can be read but fails ok().
  return date.ok() ? std::optional<Day>(date) : std::nullopt;
}

}  // namespace standin
