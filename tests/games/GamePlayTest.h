#pragma once

#include "Base/TextUtil.h"
#include "tests/support/TableTest.h"

struct Game {
  GameId id;
  std::string name;

  friend void PrintTo(const Game& game, std::ostream* out) { *out << game.name; }
};

/// Plays whole rounds of a game against the stand-in, over a socket and by taps alone.
class GamePlayTest : public StandInTableTest, public testing::WithParamInterface<Game> {
 public:
  static std::string nameOf(const testing::TestParamInfo<Game>& run) { return run.param.name; }

 protected:
  GamePlayTest() { server.useSocket(); }

  // Needs a round on the server's table, so call it only after a deal.
  const standin::Round& round() { return *serverTable().round(); }
  const standin::Player& me() { return round().player(serverTable().ownSeat()); }
  void photograph(const std::string& moment) { player.screenshot("game-" + GetParam().name + "-" + moment); }

  // Serves the first round and later ones: each button is tapped only if it is there.
  void getDealtIn() {
    if (player.sees("Tiếp tục")) player.tap("Tiếp tục");
    if (player.sees("Sẵn sàng")) player.tap("Sẵn sàng");
    ASSERT_TRUE(player.advanceUntil([] { return table().gameState != GameState::Waiting; }, 30));
  }

  void expectResultAsOnTheServer() {
    ASSERT_TRUE(player.advanceUntil([] { return table().gameState == GameState::Finished; }, 120));
    player.advance(1.2F);
    for (const int seat : round().seats()) {
      const standin::Account& account = *round().player(seat).account;
      // The money is compared twice, as the seat's value and as the text that the player can read.
      EXPECT_EQ(seatOf(account.nick).money, account.money) << account.nick;
      EXPECT_TRUE(player.sees(Util::convertMoneyToString(account.money))) << account.nick;
    }
  }

  /// The cards that all the players still hold.
  CardBytes heldCards() {
    CardBytes cards;
    for (const int seat : round().seats()) std::ranges::copy(round().player(seat).hand, std::back_inserter(cards));
    return cards;
  }
};
