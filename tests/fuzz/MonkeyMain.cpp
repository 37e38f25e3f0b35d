// monkey FIRST_SEED SECONDS lets the monkey loose with one seed after another, and stops at the first fault.

#include <chrono>
#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/fuzz/Targets.h"

int main(int count, char** arguments) {
  constexpr std::size_t RunLength = 1500;
  testing::InitGoogleTest(&count, arguments);
  if (count != 3) {
    std::cerr << "Usage: monkey FIRST_SEED SECONDS\n";
    return 2;
  }
  auto seed = static_cast<std::uint32_t>(std::stoul(arguments[1]));
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::stoi(arguments[2]));
  do {
    std::cout << "seed " << seed << std::endl;
    fuzz::runMonkey(fuzz::seededRun(seed++, RunLength));
  } while (!testing::Test::HasFailure() && std::chrono::steady_clock::now() < end);
  return testing::Test::HasFailure() ? 1 : 0;
}
