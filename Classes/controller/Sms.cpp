/*
 * Turns an account request into a text and a number for the host. What the server has stored comes
 * first, and the configured or built-in value steps in where that is missing.
 */
#include "controller/Sms.h"

#include "Base/NumberUtil.h"
#include "controller/Settings.h"
#include "controller/host/Host.h"
#include "engine/Store.h"

namespace Sms {
namespace {

constexpr std::string_view DefaultPasswordKeyword = "TARVO TB PW";

/// A stored text that is empty counts as missing.
std::string storedOr(std::string_view key, std::string_view fallback) {
  auto stored = engine::store::getString(key);
  return stored.empty() ? std::string(fallback) : stored;
}

void prepare(const std::string& text, std::string_view numberKey) {
  host()->sendIntentMsg(text, Util::narrowToInt(Util::leadingInteger(storedOr(numberKey, settings().smsShortCode))));
}

}  // namespace

void prepareActivation(const std::string& text) { prepare(text, ActivationNumberKey); }

void preparePasswordReset(const std::string& account) {
  // With no keyword stored, the account `an` gives the text `TARVO TB PW an`.
  prepare(storedOr(PasswordKeywordKey, DefaultPasswordKeyword) + " " + account, PasswordNumberKey);
}

}  // namespace Sms
