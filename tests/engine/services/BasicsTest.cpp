/*
 * Checks the log, the clock, the random numbers and the queue of tasks for the main thread. The
 * clock's source, the random source and the wake-up callback are global, so a test that replaces
 * one puts the default back before it ends. Posted tasks run only when runPostedTasks is called,
 * which lets the tests stand for the frame loop.
 */
#include <climits>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "engine/Clock.h"
#include "engine/MainThread.h"
#include "engine/Random.h"
#include "tests/support/CapturedLog.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(Log, JoinsPiecesIntoOneLineThatOutsideTextCannotBreak) {
  enum class Screen : std::uint8_t { Table = 7 };
  const CapturedLog captured;

  // The int8_t and the enum must come out as numbers, not characters, and the percent signs as
  // plain text.
  log("Chào ", std::string("%s%n"), ' ', std::int8_t{-3}, ' ', 1LL << 40, ' ', 0.5F, ' ', true, ' ', Screen::Table);
  log("nick\nforged \x1b[2J");

  EXPECT_THAT(captured.lines(), ElementsAre("Chào %s%n -3 1099511627776 0.5 true 7", "nick\\x0aforged \\x1b[2J"));
}

TEST(Clock, ASleepLastsItsTimeUnlessItIsStopped) {
  const auto start = clock::steadyNow();
  clock::sleepFor(20ms);
  EXPECT_GE(clock::steadyNow() - start, 20ms);

  // The temporary thread is destroyed at the end of this statement, which requests a stop and
  // joins. Without the stop token the test would hang here for a minute.
  std::jthread([](const std::stop_token& stop) { clock::sleepFor(60s, stop); });
  EXPECT_LT(clock::steadyNow() - start, 30s);
}

TEST(Clock, CanBeReplacedAndRestored) {
  struct SteppedSource : clock::Source {
    std::int64_t wallMilliseconds() override { return elapsed / 1ms; }
    clock::TimePoint steadyNow() override { return clock::TimePoint(elapsed); }
    void sleepFor(clock::Duration duration, const std::stop_token&) override { elapsed += duration; }
    clock::Duration elapsed{};
  };
  clock::setSource(std::make_shared<SteppedSource>());
  clock::sleepFor(1h);
  EXPECT_EQ(clock::wallMilliseconds(), 3'600'000);

  clock::setSource(nullptr);
  EXPECT_NEAR(clock::wallMilliseconds() / 1000.0, std::time(nullptr), 60);
}

TEST(Random, ReachesBothEndsAndNothingBeyond) {
  seedRandom(1);
  std::set<int> seen;
  for (int draw = 0; draw < 200; ++draw) seen.insert(randomInt(-1, 2));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
  // An empty range gives its lower end.
  EXPECT_EQ(randomInt(0, -1), 0);
}

TEST(Random, RepeatsAfterASeedAndFollowsAScript) {
  seedRandom(7);
  // The full range holds 2^32 values, more than an int can count.
  const int first = randomInt(INT_MIN, INT_MAX);

  seedRandom(7);
  setRandomSource([](int, int highest) { return highest; });
  // A scripted draw must not advance the seeded generator, or the draw after the script would
  // differ from the first.
  EXPECT_EQ(randomInt(0, 60000), 60000);
  setRandomSource({});
  EXPECT_EQ(randomInt(INT_MIN, INT_MAX), first);
}

TEST(MainThread, ATaskPostedByATaskWaitsForTheNextFrame) {
  std::string ran;
  runOnMainThread([&] {
    ran += 'a';
    runOnMainThread([&] { ran += 'c'; });
  });
  runOnMainThread([&] { ran += 'b'; });
  EXPECT_EQ(ran, "");

  // The first call runs only what was waiting when it began, so a task that keeps posting itself
  // can't hold up a frame.
  EXPECT_TRUE(runPostedTasks());
  EXPECT_EQ(ran, "ab");
  EXPECT_TRUE(runPostedTasks());
  EXPECT_EQ(ran, "abc");
  EXPECT_FALSE(runPostedTasks());
}

TEST(MainThread, TheFirstTaskThatWaitsWakesTheLoop) {
  int wakes = 0;
  onFirstPostedTask([&] { ++wakes; });
  runOnMainThread([] {});
  runOnMainThread([] {});
  EXPECT_EQ(wakes, 1);
  runPostedTasks();
  runOnMainThread([] {});
  EXPECT_EQ(wakes, 2);
  onFirstPostedTask(nullptr);
  // With the queue empty the next post would be a first one again, which shows that the callback
  // is really gone.
  dropPostedTasks();
  runOnMainThread([] {});
  EXPECT_EQ(wakes, 2);
  runPostedTasks();
}

TEST(MainThread, ATaskMayDropTheRestOfItsFrame) {
  // The drop must also reach tasks already taken out for this frame, not just those still queued.
  runOnMainThread(dropPostedTasks);
  runOnMainThread([] { ADD_FAILURE() << "a dropped task ran"; });
  runPostedTasks();
  EXPECT_FALSE(hasPostedTasks());
}

TEST(MainThread, EveryPostFromManyThreadsRuns) {
  constexpr int Threads = 4;
  constexpr int PostsEach = 250;

  int ran = 0;
  std::vector<std::jthread> posters;
  for (int thread = 0; thread < Threads; ++thread) {
    posters.emplace_back([&] {
      for (int post = 0; post < PostsEach; ++post) runOnMainThread([&] { ++ran; });
    });
  }
  runPostedTasks();
  // Clearing joins the threads, so the run after it finds the posts that the run before it was too
  // early for. The counter needs no lock because the tasks run on this thread alone.
  posters.clear();
  runPostedTasks();

  EXPECT_EQ(ran, Threads * PostsEach);
}

}  // namespace
}  // namespace engine
