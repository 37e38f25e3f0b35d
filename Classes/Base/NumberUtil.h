#pragma once

#include <cstdint>
#include <ctime>
#include <string_view>

/// Numbers that come from the server or the player: arithmetic that cannot overflow, and parsing without the locale.
namespace Util {

/// These stop at the limits of their result type.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b);
std::int64_t saturatingSubtract(std::int64_t a, std::int64_t b);
std::int64_t saturatingMultiply(std::int64_t a, std::int64_t b);
std::int32_t narrowToInt(std::int64_t value);

/// The integer at the start of the text, after blanks and a sign; 0 when there is none. It saturates.
std::int64_t leadingInteger(std::string_view text);
/// The decimal number at the start of the text, after blanks and a sign; 0 when there is none or it is not finite.
double leadingDecimal(std::string_view text);

inline constexpr std::int64_t MillisecondsPerSecond = 1000;

/// Milliseconds since 1970 by the engine's clock. Safe on any thread.
std::int64_t systemCurrentMilisecond();
/// The date and time on the device at such a moment.
std::tm localTime(std::int64_t milliseconds);

}  // namespace Util
