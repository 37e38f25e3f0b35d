/*
 * Checks the file functions and the key-value store on a real temporary folder. The fixture makes
 * that folder the writable path, where the store keeps its JSON file, and takes the setting back
 * afterwards. Calling unload makes the store forget what it holds in memory, so the next read has
 * to come from the file.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/Files.h"
#include "engine/Store.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using namespace std::string_literals;
using std::filesystem::perms;

class Storage : public testing::Test {
 protected:
  Storage() { files::setWritablePath(folder.path()); }
  ~Storage() override { files::setWritablePath({}); }

  static perms permissionsOf(const files::Path& path) { return std::filesystem::status(path).permissions(); }

  TemporaryFolder folder;
  CapturedLog captured;
};

TEST_F(Storage, WhatIsMadeIsForTheOwnerOnly) {
  // A name of 255 bytes is the longest that common Linux file systems take, so a draft named by
  // adding a suffix to it would fail.
  const auto file = folder / "a/b" / std::string(255, 'n');
  ASSERT_TRUE(files::makeFolder(folder / "a/b"));
  ASSERT_TRUE(files::write(file, "any\0\xff bytes"s));

  EXPECT_EQ(files::read(file), "any\0\xff bytes"s);
  EXPECT_EQ(permissionsOf(file), perms::owner_read | perms::owner_write);
  // The folder made on the way is as private as the one asked for.
  EXPECT_EQ(permissionsOf(folder / "a"), perms::owner_all);
  EXPECT_TRUE(files::remove(file));
  EXPECT_FALSE(files::exists(file));
}

TEST_F(Storage, APartIsReadWholeOrNotAtAll) {
  const auto file = folder / "pack";
  files::write(file, "0123456789");

  // Of 10 bytes, 7 + 3 ends exactly at the end and 7 + 4 is one too many. An offset of 11 fails
  // even for no bytes, and 1 + SIZE_MAX would wrap to 0 in a careless sum.
  EXPECT_EQ(files::readPart(file, 7, 3), "789");
  EXPECT_EQ(files::readPart(file, 7, 4), std::nullopt);
  EXPECT_EQ(files::readPart(file, 11, 0), std::nullopt);
  EXPECT_EQ(files::readPart(file, 1, SIZE_MAX), std::nullopt);
  EXPECT_EQ(files::read(folder / "missing"), std::nullopt);
  EXPECT_EQ(files::read(folder.path()), std::nullopt);
}

TEST_F(Storage, AFailedWriteIsReportedAndLeavesNoDraft) {
  files::makeFolder(folder / "taken");

  EXPECT_FALSE(files::write(folder / "taken", "text"));
  EXPECT_FALSE(files::write(folder / "missing/file", "text"));

  EXPECT_EQ(captured.lines().size(), 2U);
  // The one entry left is the folder "taken" itself.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(Storage, AReaderNeverSeesHalfAReplacement) {
  // Different lengths and letters make both a cut-off file and a mixture of the two recognisable.
  const std::string contents[] = {std::string(200'000, 'a'), std::string(100, 'b')};
  const auto file = folder / "file";
  files::write(file, contents[0]);

  std::atomic<bool> done = false;
  const std::jthread writer([&] {
    for (int round = 1; round <= 20; ++round) files::write(file, contents[round % 2]);
    done = true;
  });
  while (!done) {
    const auto seen = files::read(file);
    ASSERT_TRUE(seen == contents[0] || seen == contents[1]);
  }
}

TEST_F(Storage, StoredValuesOutliveTheRun) {
  const std::string text = "Tiến \"lên\"\n\0\xff"s;
  store::setBool("flag", false);
  store::setInt("count", -1);
  store::setInt("time", INT64_MAX);
  store::setString("text", "old");
  store::setString("text", text);

  store::unload();

  EXPECT_FALSE(store::getBool("flag", true));
  EXPECT_EQ(store::getInt("count"), -1);
  EXPECT_EQ(store::getInt64("time"), INT64_MAX);
  EXPECT_EQ(store::getString("text"), text);
  EXPECT_EQ(store::getString("missing", "0"), "0");
  // A text asked for as a number, or a number too large for an int, gives the fallback.
  EXPECT_EQ(store::getInt("text", 5), 5);
  EXPECT_EQ(store::getInt("time", 5), 5);
}

TEST_F(Storage, ADamagedStoreStartsEmptyAndWorksAgain) {
  // Nothing at all, an object cut short, valid JSON that is no object, and nesting deep enough to
  // exhaust the stack of a recursive parser.
  for (const std::string& damage : {""s, R"({"count": 3, "cut)"s, "[1]"s, std::string(1'000'000, '[')}) {
    SCOPED_TRACE(damage.substr(0, 20));
    files::write(folder / "store.json", damage);
    store::unload();
    EXPECT_EQ(store::getInt("count", -1), -1);

    store::setInt("count", 4);
    store::unload();
    EXPECT_EQ(store::getInt("count"), 4);
  }
}

TEST_F(Storage, TheStoreFollowsTheWritablePath) {
  store::setInt("count", 1);
  const TemporaryFolder other;
  files::setWritablePath(other.path());
  // No unload is needed: the store notices the new path by itself, and the first folder's value is
  // still there on return.
  EXPECT_EQ(store::getInt("count"), 0);
  files::setWritablePath(folder.path());
  EXPECT_EQ(store::getInt("count"), 1);
}

}  // namespace
}  // namespace engine
