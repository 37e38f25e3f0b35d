/*
 * Plays the review card game through its buttons and cards, without a GameController coming into
 * being. deal() fixes the random source for one deal, starts the round and lets a second pass; the
 * tests then touch cards, turn them over together or open the policy, and read the outcome from
 * the pictures shown. Where a test plays another round, it first closes the finished one with the
 * continue button.
 */
#include <gtest/gtest.h>

#include "controller/GameController.h"
#include "controller/review/SlotMachineStart.h"
#include "engine/Random.h"
#include "tests/support/Player.h"

namespace {

class ReviewGame : public testing::Test {
 protected:
  static constexpr Point Cards[] = {{332, 110}, {400, 110}, {466, 110}};

  ReviewGame() { player.show(make<Node>())->add(make<SlotMachineStart>()); }
  ~ReviewGame() override { EXPECT_FALSE(Controller::GameController::exists()); }

  /// Deals cards of these points, the player's three first.
  void deal(std::array<int, 6> points = {1, 5, 4, 2, 3, 4}) {
    std::vector<int> deck;
    // Mirrors a deck of forty with four cards a point: cards 0 to 3 have 1, cards 36 to 39 have
    // 10. Each draw is answered with the index of the next wanted point, and that card is taken
    // out here too, so that later indexes stay in step with the game.
    for (int card = 0; card < 40; ++card) deck.push_back(card / 4 + 1);
    auto wanted = points.begin();
    engine::setRandomSource([&](int, int highest) {
      EXPECT_EQ(highest + 1, std::ssize(deck));
      const auto index = std::ranges::find(deck, *wanted++) - deck.begin();
      deck.erase(deck.begin() + index);
      return static_cast<int>(index);
    });
    player.tap("Bắt đầu");
    // The source refers to locals of this function and must not outlive the call.
    engine::setRandomSource(nullptr);
    player.advance(1);
  }

  int facesUp() const { return player.countPictures(picture::ReviewCardFace); }
  std::string result() const {
    return std::string(player.seesPicture(picture::ReviewWin) ? "win" : "") +
           (player.seesPicture(picture::ReviewLose) ? "lose" : "");
  }

  support::Player player;
};

TEST_F(ReviewGame, TheLastDigitDecidesZeroIsBestAndThePlayerWinsATie) {
  // In order, the sums compare as 10 to 9, 9 to 30, 27 to 7 and 21 to 12, so the digits are 0 to
  // 9, 9 to 0, 7 to 7 and 1 to 2.
  const std::pair<std::array<int, 6>, std::string> rounds[] = {
      {{1, 5, 4, 2, 3, 4}, "win"},
      {{2, 3, 4, 10, 10, 10}, "lose"},
      {{9, 9, 9, 1, 2, 4}, "win"},
      {{9, 8, 4, 1, 10, 1}, "lose"},
  };
  player.screenshot("review-waiting");
  for (const auto& [points, outcome] : rounds) {
    deal(points);
    EXPECT_TRUE(player.heard(sound::DealShortHand));
    player.tap("Lật hết");
    player.advance(1);
    EXPECT_EQ(facesUp(), 6);
    EXPECT_EQ(result(), outcome) << testing::PrintToString(points);
    player.screenshot("review-" + outcome);
    player.tap("Tiếp tục");
    EXPECT_EQ(result(), "");
  }
}

TEST_F(ReviewGame, ATouchTurnsACardAndTheOneAcrossAndTheThirdTouchEndsTheRound) {
  deal();
  for (const Point miss : {Point{332, 70}, {332, 157}, {366, 110}, {433, 110}, {332, 350}}) player.tap(miss);
  player.advance(1);
  EXPECT_EQ(facesUp(), 0);

  player.drag(Cards[1], {600, 250});
  player.advance(1);
  EXPECT_EQ(facesUp(), 2);
  EXPECT_EQ(player.findPicture(picture::ReviewCardFace)->where.x, 366);
  player.screenshot("review-playing");

  // Touching the same card again counts, so the round ends by touches and not by cards turned.
  player.tap(Cards[1]);
  player.advance(1);
  EXPECT_EQ(result(), "");
  player.tap(Cards[1]);
  player.advance(1);
  EXPECT_EQ(result(), "win");

  player.tap(Cards[0]);
  player.advance(1);
  EXPECT_EQ(facesUp(), 2) << "the cards rest while the result shows";
}

TEST_F(ReviewGame, NeitherATurnNorASecondResultOutlivesTheRound) {
  deal();
  for (int touch = 0; touch < 3; ++touch) player.tap(Cards[0]);
  player.advance(0.4F);
  // The third touch has already started the wait for the result, and turning the rest over must
  // not start it anew.
  player.tap("Lật hết");
  ASSERT_TRUE(player.waitsFor("Tiếp tục", 0.15F)) << "the first result keeps its time";
  player.tap("Tiếp tục");

  deal();
  // deal() has let another second pass, enough for a leftover turn or result to show.
  EXPECT_EQ(facesUp(), 0);
  EXPECT_EQ(result(), "");
  EXPECT_EQ(player.findPicture(picture::ReviewCardBack)->where.width, 67);
}

TEST_F(ReviewGame, ItWaitsUntouchedUnderThePolicy) {
  deal();
  player.tap("Privacy Policy");
  EXPECT_FALSE(player.sees("Lật hết"));
  for (const auto card : Cards) player.tap(card);
  player.advance(1);
  player.back();

  EXPECT_TRUE(player.sees("Lật hết"));
  EXPECT_EQ(facesUp(), 0);
}

}  // namespace
