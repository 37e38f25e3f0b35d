#pragma once

#include <string_view>

namespace Util {

/// Takes the purchase with this key off the stored list of those that await validation, and sends the logged-in
/// player's oldest remaining one. Each answer comes here again, so the list drains one purchase at a time.
void checkListPurchaseValidate(int status, std::string_view key);

}  // namespace Util
