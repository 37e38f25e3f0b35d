#pragma once

#include <string>
#include <string_view>

/// The MD5 digest (RFC 1321) as 32 lower-case hexadecimal digits: the form in which the server wants passwords.
std::string md5(std::string_view text);
