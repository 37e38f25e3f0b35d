/*
 * Exercises the desktop host with a temporary data folder and a captured log. It covers the saved
 * device identifier, the program that opens web addresses, and the requests that end in a log
 * line. Several checks read the log, which has to name the trouble without giving away an
 * identifier or the address meant for a missing opener.
 */
#include <functional>

#include <gmock/gmock.h>

#include "desktop/DesktopHost.h"
#include "engine/Files.h"
#include "engine/MainThread.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Eventually.h"
#include "tests/support/TemporaryFolder.h"

namespace desktop {
namespace {

namespace files = engine::files;
using namespace std::string_literals;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

class Desktop : public testing::Test {
 protected:
  // The writable path is global, so the destructor resets it before the folder member goes.
  Desktop() { files::setWritablePath(folder.path()); }
  ~Desktop() override { files::setWritablePath({}); }

  TemporaryFolder folder;
  CapturedLog captured;
};

TEST_F(Desktop, TheDeviceIdentifierIsMadeOnceForEachDataFolder) {
  const std::string first = DesktopHost().getIdentificationDevice();
  EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{32}"));
  // A given identifier is used without replacing the saved one, which the next host still returns.
  EXPECT_EQ(DesktopHost("chosen").getIdentificationDevice(), "chosen");
  EXPECT_EQ(DesktopHost().getIdentificationDevice(), first);

  const TemporaryFolder other;
  files::setWritablePath(other.path());
  EXPECT_NE(DesktopHost().getIdentificationDevice(), first);
}

TEST_F(Desktop, ADamagedDeviceIdentifierIsReplacedAndLoggedWithoutIt) {
  const auto file = folder / "device-id";
  const std::string kept = DesktopHost().getIdentificationDevice();
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"cut in half", [&] { files::write(file, kept.substr(0, kept.size() / 2) + "\n"); }},
      {"overwritten", [&] { files::write(file, std::string(kept.size(), '\xFF')); }},
      {"emptied", [&] { files::write(file, ""); }},
      {"a folder in its place", [&] { std::filesystem::create_directory(file); }},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    // Clears what the previous pass left, since a folder cannot be made where a file stands.
    std::filesystem::remove(file);
    damage();
    const auto firstLine = captured.lines().size();
    const std::string made = DesktopHost().getIdentificationDevice();
    EXPECT_THAT(made, testing::MatchesRegex("[0-9a-f]{32}"));
    auto logged = captured.lines();
    logged.erase(logged.begin(), logged.begin() + static_cast<std::ptrdiff_t>(firstLine));
    EXPECT_THAT(logged, testing::Contains(AllOf(HasSubstr(file.string()), HasSubstr("damaged"))));
    // Half of the old identifier is 16 characters, exactly what the first damage leaves in the
    // file, so a log line that quoted the file would be caught.
    EXPECT_THAT(logged, Each(AllOf(Not(HasSubstr(made)), Not(HasSubstr(kept.substr(0, kept.size() / 2))))));
  }
}

TEST_F(Desktop, OnlyAWebAddressReachesTheOpenerAndAsOneArgument) {
  const auto opener = folder / "opener";
  // printf repeats its format for each argument, so an address split at its spaces would give
  // several bracketed parts. Because the script appends, a refused address that got through would
  // show as well.
  files::write(opener, "#!/bin/sh\nprintf '<%s>' \"$@\" >>\"$0.log\"\n");
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  DesktopHost host("device", opener);

  const std::string refused[] = {"file:///etc/passwd", "--help", "market://app", " http://a", "http://a\0b"s};
  for (const std::string& address : refused) host.openLinkWeb(address);
  const std::string address = "HTTPS://example.com/?a=1&b=$(id); 'two words'";
  host.openLinkWeb(address);

  // The opener is a process of its own and may write after openLinkWeb has returned.
  EXPECT_TRUE(eventually([&] { return files::read(folder / "opener.log") == "<" + address + ">"; }));
  EXPECT_THAT(captured.lines(), AllOf(SizeIs(std::size(refused)), Each(HasSubstr("not opened"))));
}

TEST_F(Desktop, AMissingOpenerIsLoggedWithoutTheAddress) {
  DesktopHost("device", "no-such-opener").openLinkWeb("http://example.com/?deviceid=secret");
  EXPECT_THAT(captured.lines(), ElementsAre(AllOf(HasSubstr("no-such-opener"), Not(HasSubstr("secret")))));
}

TEST_F(Desktop, APurchaseOrAnAdIsLoggedAndNeverReportedAsDone) {
  DesktopHost host("device");
  host.purchase("T1", 2);
  host.showAd();
  EXPECT_THAT(captured.lines(), SizeIs(2));
  // A reported result would be waiting here as a task for the main thread.
  EXPECT_FALSE(engine::hasPostedTasks());
}

}  // namespace
}  // namespace desktop
