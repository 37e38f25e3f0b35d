// Long play leaves nodes, textures, descriptors and threads where they stood after a warm-up.

#include <cstdlib>
#include <filesystem>

#include "tests/support/Places.h"

namespace {

using support::AllGames;
using support::Visit;

// Compared as a whole and for equality, so a count that has fallen fails a test just as one that
// has risen.
struct Holdings {
  bool operator==(const Holdings&) const = default;

  std::size_t nodes;
  std::size_t textures;
  std::ptrdiff_t descriptors;
  std::ptrdiff_t threads;
};

// GoogleTest finds this by its name and prints a failed comparison with it.
void PrintTo(const Holdings& held, std::ostream* out) {
  *out << held.nodes << " nodes, " << held.textures << " textures, " << held.descriptors << " descriptors, "
       << held.threads << " threads";
}

// Linux keeps one entry for each open descriptor or thread in the folders counted here. Reading
// the descriptor folder opens one more, which is the same in every count and so cancels out.
std::ptrdiff_t entriesOf(const char* folder) {
  return std::ranges::distance(std::filesystem::directory_iterator(folder));
}

/// Goes back to the login screen, and counts there.
Holdings holdingsAfterLogOut(Visit& visit) {
  visit.backOut();
  visit.player.advance(1);
  // Which of the client's own pictures have been needed is a matter of luck at cards, and their number is bounded.
  engine::Texture::dropUnused();
  return {engine::Counted::liveCount(), engine::Texture::liveCount(), entriesOf("/proc/self/fd"),
          entriesOf("/proc/self/task")};
}

/// The player lets each of his turns run out, at once, so that the server moves for him.
void playRound(Visit& visit) {
  constexpr standin::Duration TurnTime{30'000};
  // The captions say "Continue" and "Ready". Either may be absent, so each is tapped only when it
  // shows.
  for (const char* caption : {"Tiếp tục", "Sẵn sàng"}) {
    if (visit.player.sees(caption)) visit.player.tap(caption);
  }
  ASSERT_TRUE(visit.player.advanceUntil([] { return table().gameState == GameState::Playing; }, 60));
  // This condition also drives the game: each time it is asked and the player owes a move, it
  // moves the server's session on by a whole turn, so the round need not wait for the turn to run
  // out.
  const auto hasEnded = [&] {
    const standin::Table& served = visit.serverTable();
    const bool isOwnTurn =
        served.isPlaying() && served.round()->simplestMove(served.ownSeat()).kind != standin::Move::Wait;
    // The jump waits until the session is idle, so it does not cut into something the server still
    // has in hand.
    if (isOwnTurn && visit.server.session().isIdle()) visit.server.session().advance(TurnTime);
    return table().gameState == GameState::Finished;
  };
  ASSERT_TRUE(visit.player.advanceUntil(hasEnded, 600));
  visit.player.advance(1);
}

/// What a table gathers goes with it, so it has to be counted there.
void playAtOneTable(Visit& visit, GameId game, int rounds) {
  ASSERT_NO_FATAL_FAILURE(visit.sitDown(game));
  std::vector<std::size_t> nodes;
  for (int round = 0; round < rounds; ++round) {
    ASSERT_NO_FATAL_FAILURE(playRound(visit)) << "round " << round << " of game " << static_cast<int>(game);
    nodes.push_back(engine::Counted::liveCount());
  }
  // The lowest count of the last third must not exceed the highest of the first third. Single
  // rounds may differ, but a steady gain lifts even the lowest. With 24 rounds that compares the
  // last 8 with the first 8; with the 2 of a warm-up the third is 0 and nothing is compared.
  const auto third = std::ssize(nodes) / 3;
  if (third == 0) return;
  EXPECT_LE(*std::min_element(nodes.end() - third, nodes.end()),
            *std::max_element(nodes.begin(), nodes.begin() + third))
      << "game " << static_cast<int>(game) << ": " << testing::PrintToString(nodes);
}

void expectNothingGathers(std::span<const GameId> games, int roundsOfEach) {
  Visit visit(Controller::GameController::TickSeconds, {.balance = 1'000'000'000});
  const auto playAll = [&](int rounds) {
    for (const GameId game : games) {
      ASSERT_NO_FATAL_FAILURE(playAtOneTable(visit, game, rounds));
      visit.player.back();
      visit.tap("Đồng ý");
      ASSERT_NO_FATAL_FAILURE(visit.backToTheLobby());
    }
  };
  // What is made once and then kept has to exist before the first count, or it would look like a
  // leak.
  ASSERT_NO_FATAL_FAILURE(playAll(2));
  const Holdings warm = holdingsAfterLogOut(visit);
  // The count has left the player logged out; sitDown signs him in again.
  ASSERT_NO_FATAL_FAILURE(playAll(roundsOfEach));
  EXPECT_EQ(holdingsAfterLogOut(visit), warm);
}

using RoundsOfOneGame = testing::TestWithParam<GameId>;

// The span covers the parameter itself, as a list of one game.
TEST_P(RoundsOfOneGame, LeaveNothingBehind) { expectNothingGathers({&GetParam(), 1}, 24); }

INSTANTIATE_TEST_SUITE_P(Endurance, RoundsOfOneGame, testing::ValuesIn(AllGames),
                         [](const auto& run) { return "game" + std::to_string(static_cast<int>(run.param)); });

TEST(Endurance, AThousandRoundsLeaveNothingBehind) {
#ifndef NDEBUG
  if (!std::getenv("PELVANO_LONG_TESTS"))
    GTEST_SKIP() << "under the sanitizers this takes minutes; scripts/fuzz runs it";
#endif
  expectNothingGathers(AllGames, 112);
}

TEST(Endurance, AHundredLoginsOverASocketLeaveNothingBehind) {
  Visit visit;
  visit.server.useSocket();
  const std::string_view stops[] = {"lobby", "friends", "shop", "slot", "football", "tables", "bacayDealt", "profile"};
  const auto logIn = [&](std::size_t count) {
    for (std::size_t login = 0; login < count; ++login) {
      ASSERT_NO_FATAL_FAILURE(support::placeNamed(stops[login % std::size(stops)]).reach(visit));
      // Drops fall on logins 0, 3, 6 and so on, while the stops repeat every 8. As 3 and 8 share
      // no factor, each stop has met a drop within 24 logins.
      if (login % 3 == 0) {
        visit.server.drop();
        visit.server.settle();
      }
      ASSERT_NO_FATAL_FAILURE(visit.backOut());
    }
  };
  // One login for each stop is the warm-up.
  ASSERT_NO_FATAL_FAILURE(logIn(std::size(stops)));
  const Holdings warm = holdingsAfterLogOut(visit);
  ASSERT_NO_FATAL_FAILURE(logIn(100));
  EXPECT_EQ(holdingsAfterLogOut(visit), warm);
}

}  // namespace
