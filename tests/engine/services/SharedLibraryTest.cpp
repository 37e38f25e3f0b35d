/*
 * Looks up C functions in shared libraries by name and checks that a missing function or library
 * gives a null pointer and a named error, not a crash.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "engine/services/SharedLibrary.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

TEST(SharedLibrary, FindsFunctionsByNameAndSaysWhatIsMissing) {
  SharedLibrary c("libc.so.6");
  const auto length = c.find<decltype(std::strlen)>("strlen");
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length("four"), 4U);
  EXPECT_THAT(c.error(), IsEmpty());

  EXPECT_EQ(c.find<void()>("no_such_function"), nullptr);
  // A later success does not clear the error left by an earlier failure.
  EXPECT_NE(c.find<decltype(std::strlen)>("strlen"), nullptr);
  EXPECT_THAT(c.error(), HasSubstr("no_such_function"));

  SharedLibrary missing("libno-such-library.so.0");
  EXPECT_EQ(missing.find<decltype(std::strlen)>("strlen"), nullptr);
  EXPECT_THAT(missing.error(), HasSubstr("libno-such-library.so.0"));
}

}  // namespace
}  // namespace engine
