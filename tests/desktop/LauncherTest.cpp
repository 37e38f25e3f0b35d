/*
 * Runs the built launcher as a separate process and judges it by its exit code, its output and its
 * window on a virtual display. Each start gets the fixture's temporary home, where the default
 * data folder is made. Tests that go on to the table list take the options of a StandInProcess.
 * Log lines serve as signals: awaitLine waits for one and gives back the rest of it.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "tests/support/RealWindow.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

class Launcher : public testing::Test {
 protected:
  // An empty display name means that there is none, which the help and error tests rely on.
  Process start(const std::vector<std::string>& options, const std::string& display = "") const {
    return startLauncher(home, options, display);
  }

  TemporaryFolder home;
};

TEST_F(Launcher, HelpAndVersionNeedNoDisplay) {
  for (const auto& [option, text] : {std::pair{"--help", "--payment-host"}, {"--version", "Pelvano 1."}}) {
    Process launcher = start({option});
    EXPECT_EQ(launcher.exitCode(), 0);
    EXPECT_THAT(launcher.output(), HasSubstr(text));
  }
}

TEST_F(Launcher, WhatPreventsALaunchIsSaidInOneLine) {
  // The temporary home holds no data0.txt, and the last case fails because start() is given no
  // display.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--size", "big"}, "--size"},
      {{"--assets", home.path()}, "data0.txt is missing"},
      {{}, "display"},
  };
  for (const auto& [options, reason] : cases) {
    Process launcher = start(options);
    EXPECT_EQ(launcher.exitCode(), 1) << reason;
    // MatchesRegex compares the whole output, so a second line would fail.
    EXPECT_THAT(launcher.output(), AllOf(MatchesRegex("pelvano: [^\n]*\n"), HasSubstr(reason)));
  }
}

TEST_F(Launcher, AMissingAssetOrADataFolderThatCannotBeWrittenIsLoggedAndThePlayGoesOn) {
  const TemporaryFolder assets;
  // Works on a copy, because a sound is removed from it below.
  std::filesystem::copy(std::filesystem::path(LAUNCHER).parent_path() / "assets", assets.path(),
                        std::filesystem::copy_options::recursive);
  const auto sound = assets / "sound" / "01.mp3";
  ASSERT_TRUE(std::filesystem::remove(sound));
  const StandInProcess standIn;
  const VirtualDisplay display;
  auto options = standIn.options();
  // /dev/null is not a folder, so nothing can be created below it, whoever runs the test.
  options.insert(options.end(), {"--assets", assets.path(), "--data-dir", "/dev/null/data"});
  Process launcher = start(options, display.name());

  clickToTableList(launcher, display, engine::Canvas);
  EXPECT_TRUE(launcher.awaitLine("Table list shown: ")) << launcher.output();
  EXPECT_TRUE(launcher.awaitLine("Cannot write to the data folder /dev/null/data,")) << launcher.output();
  EXPECT_TRUE(launcher.awaitLine("The asset " + sound.string() + " is missing")) << launcher.output();
  display.close("Pelvano");
  EXPECT_EQ(launcher.exitCode(), 0) << launcher.output();
}

TEST_F(Launcher, TheWindowOpensAndEachWayOfEndingIsClean) {
  // No signal has the number 0, which leaves it free to mean the close button.
  constexpr int CloseButton = 0;
  const VirtualDisplay display;
  for (const int signal : {CloseButton, SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    Process launcher = start({"--size", "1000x600"}, display.name());
    ASSERT_TRUE(eventually([&] { return display.sizeOf("Pelvano") == "1000x600"; })) << launcher.output();

    signal == CloseButton ? display.close("Pelvano") : launcher.send(signal);

    EXPECT_EQ(launcher.exitCode(), 0) << launcher.output();
    // The next pass looks for a window of the same name and must not find this one.
    ASSERT_TRUE(eventually([&] { return display.sizeOf("Pelvano").empty(); }));
  }
  EXPECT_EQ(std::filesystem::status(home / ".local/share/pelvano").permissions(), std::filesystem::perms::owner_all);
}

TEST_F(Launcher, TheFirstFrameWaitsNeitherForHttpNorForSound) {
  const VirtualDisplay display;
  const Process launcher = start({}, display.name());
  ASSERT_TRUE(launcher.awaitLine("First frame drawn")) << launcher.output();
  std::ifstream mapsFile("/proc/" + std::to_string(launcher.id()) + "/maps");
  const std::string maps{std::istreambuf_iterator<char>(mapsFile), {}};
  // Proves first that the map was read, since the absences below would hold for an empty text too.
  ASSERT_THAT(maps, HasSubstr("libSDL2-2.0.so"));
  EXPECT_THAT(maps, AllOf(Not(HasSubstr("libcurl")), Not(HasSubstr("libSDL2_mixer"))));
}

TEST_F(Launcher, MouseClicksLeadFromTheSplashToATableList) {
  const StandInProcess standIn;
  const VirtualDisplay display;
  auto options = standIn.options();
  options.emplace_back("--size=1200x720");
  Process launcher = start(options, display.name());
  // 1200 / 800 and 720 / 480 both give 1.5.
  EXPECT_EQ(launcher.awaitLine("Pictures drawn at twice the size"), ", for 1.5 by 1.5 pixels a point")
      << launcher.output();

  clickToTableList(launcher, display, {1200, 720});
  EXPECT_EQ(launcher.awaitLine("Table list shown: "), "room 2, 20 tables") << launcher.output();

  display.close("Pelvano");
  EXPECT_EQ(launcher.exitCode(), 0) << launcher.output();
}

}  // namespace
