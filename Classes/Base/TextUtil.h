#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Texts: amounts for the player to read, cutting, and encodings. Nothing here depends on the locale.
namespace Util {

/// "1.234.567"; a negative amount gives "0".
std::string convertMoneyToString(std::int64_t amount);
/// "1.234.567", or "-1.234.567".
std::string convertMoney(std::int64_t amount);
/// A handicap in quarters: "1.75" gives "1 3/4". Without `compact` both parts always show: "0 1/2", "2 ".
std::string convertFloat2Hs(std::string_view text, bool compact);
/// The number that the text's digits form, whatever stands between them; it saturates.
std::int64_t convertString2Long(std::string_view text);

/// The pieces between delimiters, empty ones included. An empty text is one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);
/// As split, but an empty text has no pieces.
std::vector<std::string> splitString(std::string_view text, char delimiter);
/// Lowers A to Z and leaves every other byte.
std::string easytolowerstr(std::string_view text);
/// The longest start of a UTF-8 text that fits in `maxBytes` and splits no character.
std::string cutUtf8(std::string_view text, std::size_t maxBytes);

/// Whether it is an http or https address, the only kinds that a server may have the client fetch or open.
bool isWebAddress(std::string_view address);
/// Makes a text safe as one path segment or query value of an address.
std::string percentEncode(std::string_view text);

/// FileName is the standard alphabet with "_" in place of "/".
enum class Base64 { Standard, FileName };
std::string base64Encode(std::string_view bytes, Base64 alphabet = Base64::Standard);
/// Of the standard alphabet, padded; nothing for any other text.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace Util
