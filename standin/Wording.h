#pragma once

#include <optional>
#include <string>

#include "standin/Portal.h"

namespace standin {

using Day = std::chrono::sys_days;

constexpr std::string_view NotEnoughChips = "Tài khoản của bạn không đủ chip.";
constexpr std::string_view NoSuchPlayer = "Không tìm thấy người chơi này.";

/// "1.250.000", for an amount that is not negative.
std::string formatChips(Chips chips);
/// With leading zeros up to the width.
std::string formatDigits(int number, std::size_t width);

/// The day in Vietnam, where all dates are meant.
Day localDay(Time time);
/// The moment at which a clock in Vietnam shows that time of the day.
Time localTime(Day day, std::chrono::minutes sinceMidnight);
/// "05/03/2024"
std::string formatDay(Day day);
/// "05/03/2024 18:30"
std::string formatTime(Time time);
/// Reads day/month/year, with or without leading zeros.
std::optional<Day> parseDay(const std::string& text);

}  // namespace standin
