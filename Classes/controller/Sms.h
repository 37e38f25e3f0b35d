#pragma once

#include <string>
#include <string_view>

/// The account messages that the player sends by SMS.
namespace Sms {

// Where the store keeps the numbers and the keyword that the server has named.
inline constexpr std::string_view ActivationNumberKey = "key_num_active";
inline constexpr std::string_view PasswordNumberKey = "key_num_pass";
inline constexpr std::string_view PasswordKeywordKey = "key_syn_pass";

// Both have the host prepare the message; the player sends it.
void prepareActivation(const std::string& text);
void preparePasswordReset(const std::string& account);

}  // namespace Sms
