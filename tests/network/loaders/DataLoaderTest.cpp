/*
 * Runs one load per row against a fake web and records the callbacks as text. The start callback
 * comes during the call, while the result waits for the posted tasks to run.
 */
#include <gtest/gtest.h>

#include "engine/MainThread.h"
#include "network/DataLoader.h"
#include "tests/support/FakeHttp.h"

namespace {

TEST(DataLoader, OnlyA200WithABodyIsData) {
  // The second body holds a zero byte, and the callback takes a C string, so just "a" is heard.
  const std::tuple<int, std::string, std::string> cases[] = {{200, "{}", "start, {}"},
                                                             {200, std::string("a\0b", 3), "start, a"},
                                                             {200, "", "start, fail"},
                                                             {404, "gone", "start, fail"},
                                                             {0, "", "start, fail"}};
  support::FakeHttp web;
  for (const auto& [status, body, expected] : cases) {
    web.serve("http://pay/check", body, status);
    std::string heard;
    DataLoader::loadData(
        "http://pay/check", [&] { heard += "start, "; }, [&] { heard += "fail"; },
        [&](const char* text) { heard += text; });
    // Empty callbacks must be accepted through both the start and the result.
    DataLoader::loadData("http://pay/check", {}, {}, {});
    EXPECT_EQ(heard, "start, ");

    engine::runPostedTasks();
    EXPECT_EQ(heard, expected) << status;
  }
}

}  // namespace
