// The entry of a libFuzzer program. FUZZ_TARGET names its function in Targets.h.

#include <gtest/gtest.h>

#include "tests/fuzz/Targets.h"

extern "C" int LLVMFuzzerInitialize(int* /*count*/, char*** /*arguments*/) {
  testing::InitGoogleTest();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FUZZ_TARGET({data, size});
  if (testing::Test::HasFailure()) std::abort();
  return 0;
}
