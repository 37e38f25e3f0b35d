/*
 * Plays two whole rounds of each of four card games against a test server that keeps the state of
 * the round, and compares the client's table with that state before each move. playRound gets
 * dealt in, then loops: it waits for the turn, compares, selects the move the server's round
 * suggests and taps the matching button, until the round is over. The fixture takes the game as
 * its parameter, so the one test body runs for each entry of the list at the end.
 */
#include "games/tienlen/TienLenTable.h"
#include "tests/games/GamePlayTest.h"

namespace {

using standin::Move;
using testing::UnorderedElementsAreArray;

class TienLenPlay : public GamePlayTest {
 protected:
  /// False when the round ends first.
  bool waitForTurn() {
    const auto isMyTurn = [this] { return player.sees("Đánh") && round().turn() == serverTable().ownSeat(); };
    EXPECT_TRUE(player.advanceUntil([&] { return round().isOver() || isMyTurn(); }, 200));
    // A timeout leaves the round unfinished, so without the failure check the loop in playRound
    // would go on and play out of turn. An earlier mismatch ends the loop here too.
    if (round().isOver() || HasFailure()) return false;
    player.advance(2);
    return true;
  }

  void expectCardsAsOnTheServer() {
    EXPECT_THAT(table().cardPool.bytesOf(seatOf("me").handCards), UnorderedElementsAreArray(me().hand));
    EXPECT_THAT(table<TienLenTable>().tableCardBytes(), UnorderedElementsAreArray(round().onTable()));
    EXPECT_THAT(faceUpCards(),
                testing::AllOf(testing::IsSupersetOf(me().hand), testing::IsSupersetOf(round().onTable())));
    for (const int seat : round().seats()) {
      const standin::Player& other = round().player(seat);
      if (&other != &me()) {
        EXPECT_EQ(seatOf(other.account->nick).cardCount, std::ssize(other.hand));
      }
    }
  }

  /// The first tap may bring a smart pick, which the later ones correct.
  void select(const CardBytes& wanted) {
    const CardList cards = table().cardPool.findAll(wanted);
    const auto tapWhere = [&](bool isWanted) {
      for (const Cards* card : seatOf("me").handCards) {
        // The count is 1 or 0 and is compared with the bool: the first pass visits the wanted
        // cards, the second the others. A card already in the right state is left alone, since a
        // tap would turn it round.
        if (std::ranges::count(cards, card) == isWanted && card->selected() != isWanted) player.tap(touchPointOf(card));
      }
    };
    tapWhere(true);
    tapWhere(false);
  }

  void playRound(bool photographs) {
    getDealtIn();
    player.advance(1.6F);
    if (photographs) photograph("deal");
    if (GetParam().id == GameId::Xam) player.tap("Hủy báo");

    while (waitForTurn()) {
      expectCardsAsOnTheServer();
      const Move move = round().simplestMove(serverTable().ownSeat());
      select(move.cards);
      if (photographs && me().hand.size() > 5) photograph("play");
      player.tap(move.kind == Move::Throw ? "Đánh" : "Bỏ Lượt");
      throws += move.kind == Move::Throw;
      player.advance(1);
      ASSERT_FALSE(player.sees("Không đánh được"));
    }
    expectResultAsOnTheServer();
    EXPECT_THAT(faceUpCards(), UnorderedElementsAreArray(heldCards()));
    if (photographs) photograph("result");
  }

  // Added up over both rounds, so that a run in which the player only skipped fails.
  int throws = 0;
};

TEST_P(TienLenPlay, TwoRounds) {
  sitDown(GetParam().id);
  playRound(true);
  playRound(false);
  EXPECT_GT(throws, 0);
}

INSTANTIATE_TEST_SUITE_P(Games, TienLenPlay,
                         testing::Values(Game{GameId::TienLenMienNam, "tlmn"}, Game{GameId::TienLenMienBac, "tlmb"},
                                         Game{GameId::TienLenMienNamThuong, "tlmnt"}, Game{GameId::Xam, "sam"}),
                         GamePlayTest::nameOf);

}  // namespace
