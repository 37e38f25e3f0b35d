/*
 * Launches the application and checks whether it comes to the review game or the splash. A saved
 * flag, the payment host's answer and the clock decide in that order: once the review is known to
 * be over the host is not asked again, and the clock counts when no usable answer comes. launch()
 * acts as a new process by unloading the store, so that what was saved has to be read again.
 * Settings and store are global, which is why the fixture clears them.
 */
#include <gmock/gmock.h>

#include "Base/PicturePacks.h"
#include "controller/GameController.h"
#include "controller/PortalApplication.h"
#include "controller/Settings.h"
#include "controller/Splash.h"
#include "controller/review/SlotMachineStart.h"
#include "engine/Clock.h"
#include "engine/Store.h"
#include "tests/support/FakeHttp.h"
#include "tests/support/Player.h"
#include "tests/support/RecordingHost.h"

namespace {

constexpr const char* CheckAddress =
    "http://pay.test:7982/paymentgame/naptien/checkdisplay?platform=ANDROID&gameid=2&version=914";
// By the clock the review lasts through 1489173869999; one millisecond later the splash comes.
constexpr std::int64_t LastReviewMillisecond = (1489163070LL + 10799) * 1000 + 999;

// Wall time moves when a test sets it, steady time stands still, and sleeping returns at once.
struct StoppedClock final : engine::clock::Source {
  std::int64_t wallMilliseconds() override { return now; }
  engine::clock::TimePoint steadyNow() override { return {}; }
  void sleepFor(engine::clock::Duration, const std::stop_token&) override {}

  std::int64_t now = 0;
};

class StartUp : public testing::Test {
 protected:
  StartUp() { settings().paymentHost = "pay.test"; }
  ~StartUp() override {
    settings() = {};
    engine::store::unload();
  }

  /// Names what the launch comes to.
  std::string launch() {
    engine::store::unload();
    PortalApplication().launch();
    player.advance(0.1F);
    return std::string(player.find<SlotMachineStart>() ? "game" : "") + (player.find<Splash>() ? "splash" : "");
  }

  RecordingHost host;
  support::Player player;
  support::FakeHttp http;
};

TEST_F(StartUp, TheHostIsAskedAtEachLaunchUntilItSaysThatTheReviewIsOver) {
  for (const std::string over : {R"({"status":1})", R"({"status":-1})"}) {
    // Sets the flag back, because the previous pass saved that the review was over.
    engine::store::setBool("x_check_review1", true);
    const auto asked = http.requested().size();
    http.serve(CheckAddress, R"({"status":0})");
    EXPECT_EQ(launch(), "game");
    EXPECT_EQ(launch(), "game");
    player.advance(5);
    EXPECT_FALSE(Controller::GameController::exists());

    http.serve(CheckAddress, over);
    EXPECT_EQ(launch(), "splash");
    // The saved end outweighs the new answer: the fourth launch sends no request, which leaves
    // three for the pass.
    http.serve(CheckAddress, R"({"status":0})");
    EXPECT_EQ(launch(), "splash");
    EXPECT_EQ(http.requested().size(), asked + 3);
  }
}

TEST_F(StartUp, AnyUnusableAnswerLeavesItToTheClock) {
  const auto clock = std::make_shared<StoppedClock>();
  engine::clock::setSource(clock);
  const std::pair<std::string, int> answers[] = {
      {R"({"status":1})", 500},
      {"", 200},
      {"<html>Error</html>", 200},
      {"{}", 200},
      {"[1]", 200},
      {"1", 200},
      {R"({"status":"1"})", 200},
      {R"({"status":1.5})", 200},
      {std::string(1'000'000, '['), 200},
  };
  // Each later answer starts again at time 0 and expects the game, although the one before it
  // ended with the splash. An end told by the clock must therefore not be saved.
  const std::pair<std::int64_t, std::string> times[] = {
      {0, "game"}, {LastReviewMillisecond, "game"}, {LastReviewMillisecond + 1, "splash"}};
  for (const auto& [body, status] : answers) {
    http.serve(CheckAddress, body, status);
    for (const auto& [now, screen] : times) {
      clock->now = now;
      EXPECT_EQ(launch(), screen) << body.substr(0, 20) << " at " << now;
    }
  }
  EXPECT_TRUE(engine::store::getBool("x_check_review1", true));
}

TEST_F(StartUp, WithoutAPaymentHostTheSplashGivesWayToTheLoginScreenAfterASecond) {
  settings().paymentHost.clear();
  EXPECT_EQ(launch(), "splash");
  player.screenshot("startup-splash");
  // launch() has already run 0.1 seconds, so this step reaches 0.9 and the next one 1.1.
  player.advance(0.8F);
  EXPECT_FALSE(Controller::GameController::exists());

  player.advance(0.2F);
  EXPECT_EQ(player.stage().scene(), &controller());
  EXPECT_TRUE(player.sees("Đăng nhập"));
  EXPECT_THAT(http.requested(), testing::IsEmpty());
}

TEST(StartUpPictures, TheLaunchChoosesThemForTheStretchUnlessASettingForcesThem) {
  const engine::Size canvas = engine::Canvas;
  const struct {
    engine::Size window;
    std::optional<PictureSet> setting;
    PictureSet chosen;
  } cases[] = {
      {canvas, std::nullopt, PictureSet::Small},
      {canvas, PictureSet::Doubled, PictureSet::Doubled},
      {{1920, 1080}, std::nullopt, PictureSet::Doubled},
      {{1920, 1080}, PictureSet::Small, PictureSet::Small},
  };
  for (const auto& [window, setting, chosen] : cases) {
    const support::Player stretched(window);
    settings().pictures = setting;
    // Starts from the opposite set, so that a launch that chose nothing would fail the check.
    Util::usePictureSet(chosen == PictureSet::Small ? PictureSet::Doubled : PictureSet::Small);
    PortalApplication().launch();
    EXPECT_EQ(Util::pictureSet(), chosen) << window.width << " by " << window.height;
  }
  settings() = {};
}

}  // namespace
