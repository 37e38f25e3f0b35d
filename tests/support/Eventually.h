#pragma once

#include <chrono>
#include <thread>

/// Waits for what another thread or process brings about; false when it has not happened within `patience`.
template <class Condition>
[[nodiscard]] bool eventually(Condition holds, std::chrono::milliseconds patience = std::chrono::seconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}
