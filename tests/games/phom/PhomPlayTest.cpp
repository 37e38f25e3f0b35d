#include <set>

#include "tests/games/GamePlayTest.h"

namespace {

using standin::Move;
using testing::UnorderedElementsAreArray;

class PhomPlay : public GamePlayTest {
 protected:
  /// The player's next move, once the table offers it; Wait when the round ends first.
  Move waitForMove() {
    const auto next = [this] { return round().simplestMove(serverTable().ownSeat()); };
    EXPECT_TRUE(player.advanceUntil([&] { return round().isOver() || next().kind != Move::Wait; }, 200));
    player.advance(3);
    // After a failure a default move is returned instead of the server's next one.
    return HasFailure() ? Move{} : next();
  }

  void expectCardsAsOnTheServer() {
    const CardPool& pool = table().cardPool;
    EXPECT_THAT(pool.bytesOf(seatOf("me").handCards), UnorderedElementsAreArray(me().hand));
    CardBytes open = me().hand;
    for (const int seat : round().seats()) {
      const standin::Player& other = round().player(seat);
      EXPECT_EQ(pool.bytesOf(seatOf(other.account->nick).thrownCards), other.thrown);
      std::ranges::copy(other.thrown, std::back_inserter(open));
      // The own shown cards are left out of what is expected to be face up.
      if (&other != &me()) std::ranges::copy(other.shown, std::back_inserter(open));
      for (const auto& meld : other.melds) std::ranges::copy(meld, std::back_inserter(open));
    }
    // The set merges a card that stands in more than one of the server's lists.
    EXPECT_THAT(faceUpCards(), UnorderedElementsAreArray(std::set(open.begin(), open.end())));
  }

  void play(const Move& move) {
    switch (move.kind) {
      case Move::Draw: return player.tap("Rút bài");
      case Move::Eat: return player.tap("Ăn bài");
      case Move::Throw: player.tap(touchPointOf(table().cardPool.find(move.cards.at(0)))); return player.tap("Đánh");
      default:
        // The melds and the cards to send that the server suggests are raised already.
        if (player.sees("Hạ bài")) player.tap("Hạ bài");
        // The button to send cards may not appear at all, so the wait is short and its absence is
        // no failure.
        if (player.waitsFor("Gửi bài", 2)) player.tap("Gửi bài");
        ++layDowns;
    }
  }

  int layDowns = 0;
};

TEST_P(PhomPlay, RoundAfterRoundUntilMeldsWereLaidDown) {
  sitDown(GameId::Phom);
  // At least two rounds are played, and up to eight if no melds have been laid down by then.
  for (int played = 0; played < 2 || (layDowns == 0 && played < 8); ++played) {
    getDealtIn();
    player.advance(1.3F);
    photograph("deal");
    for (Move move = waitForMove(); move.kind != Move::Wait; move = waitForMove()) {
      expectCardsAsOnTheServer();
      photograph("play");
      play(move);
      player.advance(1);
    }
    expectResultAsOnTheServer();
    EXPECT_THAT(faceUpCards(), testing::IsSupersetOf(heldCards()));
    photograph("result");
  }
  EXPECT_GT(layDowns, 0);
}

INSTANTIATE_TEST_SUITE_P(Games, PhomPlay, testing::Values(Game{GameId::Phom, "phom"}), GamePlayTest::nameOf);

}  // namespace
