#include "games/betting/PotTable.h"
#include "tests/games/GamePlayTest.h"
#include "tests/games/betting/BettingTest.h"

namespace {

using support::confirmAmount;

using ThreeCardPlay = GamePlayTest;

TEST_P(ThreeCardPlay, TwoHandsWithAStakeEach) {
  sitDown(GetParam().id);
  for (const bool oneByOne : {true, false}) {
    // The second hand stakes three bets instead of two, so a stake left over from the first cannot
    // pass for it.
    const std::int64_t stake = serverTable().bet() * (oneByOne ? 2 : 3);
    player.tap("Đặt cược");
    confirmAmount(player, std::to_string(stake));
    ASSERT_TRUE(player.waitsFor(Util::convertMoneyToString(stake)));
    getDealtIn();
    ASSERT_TRUE(player.advanceUntil([] { return seatOf("me").handCards.size() == 3; }));
    player.advance(2);
    if (oneByOne) photograph("deal");

    if (oneByOne) {
      for (const Cards* card : CardList(seatOf("me").handCards)) {
        // Taken before the last tap, while one card is still to be turned.
        if (card == seatOf("me").handCards.back()) photograph("play");
        player.tap(touchPointOf(card));
        player.advance(1.5F);
      }
    } else {
      player.tap("Lật hết");
    }
    expectResultAsOnTheServer();
    EXPECT_EQ(me().stake, stake);
    // At the end the cards of all players must lie open, not just mine.
    EXPECT_THAT(faceUpCards(), testing::UnorderedElementsAreArray(heldCards()));
    if (oneByOne) photograph("result");
  }
}

class PotPlay : public GamePlayTest {
 protected:
  /// False when the hand ends first.
  bool waitForTurn() {
    // Both sides must agree, since the server can give me the turn before the client has heard of
    // it.
    const auto offersChoice = [this] { return player.sees("Bỏ") && round().turn() == serverTable().ownSeat(); };
    EXPECT_TRUE(player.advanceUntil([&] { return round().isOver() || offersChoice(); }, 120));
    if (round().isOver()) return false;
    player.advance(4);

    // What the seats have bet in this street is not on the pot's plate yet.
    std::int64_t shown = 0;
    // All the plates are therefore added up: 4,000 in the pot and 2,000 at a seat must match a
    // server pot of 6,000.
    for (const auto* plate : player.all<MoneyXiToLayer>()) shown += Util::convertString2Long(plate->text());
    EXPECT_EQ(shown, round().pot());
    return true;
  }

  void raiseBy(std::int64_t amount) {
    player.tap("Tố");
    confirmAmount(player, std::to_string(amount));
    // The question appears only for some amounts, so its absence is no failure.
    if (player.sees("Bạn có muốn tố tất cả?")) player.tap("Đồng ý");
    player.advance(1);
    ++raises;
  }

  /// Stays in as cheaply as it can, but raises once by `amount` when following has been tried.
  void playToTheEnd(std::int64_t amount) {
    for (bool raised = false; waitForTurn();) {
      if (follows + raises == 0) photograph("deal");
      photograph("play");
      const bool mayFollow = player.sees("Theo");
      // Without "Theo" a raise is the only way to stay in, even if this hand has had its raise.
      // The first raise of a hand is `amount`, and exchange makes any later one a single table
      // bet.
      if (player.sees("Tố") && (!mayFollow || (!raised && follows > 0))) {
        raiseBy(std::exchange(raised, true) ? serverTable().bet() : amount);
      } else {
        player.tap("Theo");
        ++follows;
      }
    }
  }

  int follows = 0;
  int raises = 0;
};

// Three parts: a fold at the first turn, which costs just the opening bet, then hands until a
// follow and a raise have both happened, and at last an all-in.
TEST_P(PotPlay, HandsWithAFoldFollowsRaisesAndAnAllIn) {
  sitDown(GetParam().id);
  getDealtIn();
  ASSERT_TRUE(waitForTurn());
  player.tap("Bỏ");
  expectResultAsOnTheServer();
  EXPECT_EQ(me().change, -serverTable().bet());

  // The counters run on across hands, so a single hand need not offer both a follow and a raise.
  for (int hand = 0; hand < 5 && (follows == 0 || raises == 0); ++hand) {
    getDealtIn();
    playToTheEnd(2 * serverTable().bet());
    expectResultAsOnTheServer();
    photograph("result");
  }
  EXPECT_GT(follows, 0);
  EXPECT_GT(raises, 0);

  // Last, because a player who loses all is sent away.
  const standin::Account& account = server.portal().open("me");
  for (int hand = 0; hand < 5; ++hand) {
    getDealtIn();
    while (waitForTurn()) {
      if (!player.sees("Tố")) {
        player.tap("Theo");
        continue;
      }
      raiseBy(999'999'999);
      // Waits for the moment when both sides show nothing left. The end of the hand would be too
      // late, as a win brings money back.
      EXPECT_TRUE(player.advanceUntil([&] { return account.money == 0 && seatOf("me").money == 0; }));
      return;
    }
    expectResultAsOnTheServer();
  }
  ADD_FAILURE() << "the player never had the right to raise";
}

INSTANTIATE_TEST_SUITE_P(Games, ThreeCardPlay,
                         testing::Values(Game{GameId::BaCay, "bacay"}, Game{GameId::BaiCao, "baicao"}),
                         GamePlayTest::nameOf);
INSTANTIATE_TEST_SUITE_P(Games, PotPlay, testing::Values(Game{GameId::Lieng, "lieng"}, Game{GameId::XiTo, "xito"}),
                         GamePlayTest::nameOf);

}  // namespace
