#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Between the texts in memory and those on the wire. Whatever is malformed becomes U+FFFD.
namespace Unicode {

/// Stops at `maxUnits`, and never inside a surrogate pair.
std::u16string toUtf16(std::string_view text, std::size_t maxUnits);
std::string toUtf8(std::u16string_view units);

}  // namespace Unicode
