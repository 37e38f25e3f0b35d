#pragma once

#include <cstddef>

/// Places in the controller's `chipAmounts`.
namespace amount {
inline constexpr std::size_t LikeReward = 0;
inline constexpr std::size_t InviteReward = 1;
inline constexpr std::size_t RateReward = 2;
/// The store's other packages follow it.
inline constexpr std::size_t FirstPackage = 6;
}  // namespace amount
