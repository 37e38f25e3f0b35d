#pragma once

#include <cstdint>

/// The amounts that the bet dialog offers to a player who has `money`, on a slider that ends at `maximum`.
namespace betscale {

std::int64_t maximumFor(std::int64_t money);
/// A round amount for each tenth of the slider, 0 at its very start and the maximum at its very end.
std::int64_t amountAt(std::int64_t sliderValue, std::int64_t money, std::int64_t maximum);
std::int64_t stepDown(std::int64_t amount, std::int64_t money);
std::int64_t stepUp(std::int64_t amount, std::int64_t money, std::int64_t maximum);

}  // namespace betscale
