/*
 * Checks the arithmetic behind the two amount dialogs without any screen. RaiseLadder turns button
 * presses and drags into an amount and a separate slider level, and remembers the rung it stands
 * on between calls. BetScale keeps no such object: free functions turn a slider value or a step
 * into a bet that suits the player's balance. Each table row is one case, and the edges sit next
 * to each other so that a shifted limit shows up.
 */
#include <gtest/gtest.h>

#include "table/dialogs/BetScale.h"
#include "table/dialogs/RaiseLadder.h"

namespace {

TEST(RaiseLadder, MinusAndPlusWalkIt) {
  const struct {
    std::int64_t maximum;
    int minimum;
    std::string_view presses;
    std::int64_t amount;
    // The level is where the thumb belongs, as a share of the maximum. Four presses from a minimum
    // of 500 reach the rung 5000 at 74 percent: 7400 of 10'000, but 740 of 1000. In the rows
    // without a minimum bet, amount and level are equal.
    std::int64_t level;
  } cases[] = {
      {10'000, 500, "+", 1000, 2100},
      {10'000, 500, "+++", 2500, 5700},
      {10'000, 500, "++++", 5000, 7400},
      {10'000, 500, "++++++", 6000, 8400},
      {10'000, 500, "++++++--", 5000, 7400},
      {10'000, 500, "---", 0, 0},
      {10'000, 500, "---+", 500, 300},
      {1000, 500, "++++", 5000, 740},  // the rungs themselves are not capped
      {5200, 500, "+++++++", 5200, 5200},
      {5200, 500, "+++++++-", 5200, 4700},
      {0, 500, "+", 1000, 0},
      // Without a minimum bet.
      {100'000, 0, "++", 8000, 8000},
      {100'000, 0, "+--", 0, 0},
      {500'000, 0, "+", 10'000, 10'000},
      {24'999, 0, "+", 50, 50},
      {50, 0, "+", 1, 1},
      {0, 0, "+", 0, 0},
      {200'000'000'000, 0, "+", 4'000'000'000, 4'000'000'000},
  };
  for (const auto& [maximum, minimum, presses, amount, level] : cases) {
    SCOPED_TRACE(testing::Message() << presses << " up to " << maximum);
    RaiseLadder ladder(maximum, minimum);
    RaiseLadder::Choice choice{};
    // The ladder keeps the rung, but the level has to be handed back on each press, as the
    // dialog's slider would.
    for (const char press : presses) choice = press == '+' ? ladder.up(choice.level) : ladder.down(choice.level);
    EXPECT_EQ(choice.amount, amount);
    EXPECT_EQ(choice.level, level);
  }
}

TEST(RaiseLadder, ADragPicksARungOrAFreeAmount) {
  const struct {
    std::int64_t maximum;
    std::int64_t level;
    std::int64_t amount;
    // Below 17 percent the lowest rung holds, so 1699 gives 500 and 1700 gives 1000. From 85
    // percent up the amount is free and equals the level. The resting level of 1000 is 2300 here,
    // not the 2100 that a press of plus gives.
    std::int64_t restingLevel;
  } cases[] = {
      {10'000, 0, 500, 500},
      {10'000, 1699, 500, 500},
      {10'000, 1700, 1000, 2300},
      {10'000, 8499, 5000, 7600},
      {10'000, 8500, 8500, 8500},
      {2000, 1200, 2000, 2000},
      {0, 0, 0, 0},
      // The nearest values that the slider can hold lie above and below these maxima.
      {123'456'789, 123'456'792, 123'456'789, 123'456'792},
      {123'456'787, 123'456'784, 123'456'787, 123'456'784},
  };
  for (const auto& [maximum, level, amount, restingLevel] : cases) {
    SCOPED_TRACE(testing::Message() << level << " of " << maximum);
    RaiseLadder ladder(maximum, 500);
    EXPECT_EQ(ladder.drag(level), amount);
    EXPECT_EQ(ladder.snap(level), restingLevel);
  }
}

TEST(RaiseLadder, StepsGoOnFromTheRungOfADrag) {
  RaiseLadder ladder(10'000, 500);
  // 9000 is a free amount, but it still has a place on the ladder, between the rungs 5000 and
  // 6000.
  ladder.drag(9000);
  EXPECT_EQ(ladder.up(9000).amount, 6000);
  // The step up moved the ladder on, so the drag is repeated to put it back before the step down.
  ladder.drag(9000);
  EXPECT_EQ(ladder.down(9000).amount, 5000);
}

TEST(BetScale, TheSliderOffersAmountsThatSuitTheBalance) {
  const struct {
    std::int64_t money;
    std::int64_t sliderValue;
    // With 30'000'000 the slider ends at 1'500'000, a twentieth. Half way, at 750'000, it offers
    // only 200'000, so small bets get more of the track. From 1'485'000, which is 99 percent, it
    // gives the full maximum.
    std::int64_t amount;
  } cases[] = {
      {200'000'000, 5'000'000, 5'000'000},
      {30'000'000, 1500, 0},
      {30'000'000, 1501, 10'000},
      {30'000'000, 750'000, 200'000},
      {30'000'000, 1'484'999, 1'000'000},
      {30'000'000, 1'485'000, 1'500'000},
      {19'999'999, 500'000, 50'000},
      {5'000'000, 125'000, 20'000},
      {1'000'000, 25'000, 5000},
      {500'000, 12'500, 2000},
      {100'000, 2500, 600},
      {50'000, 100, 100},
      {50'000, 800, 200},
      {50'000, 1000, 300},
      {50'000, 2300, 2500},
      {80, 1, 80},
      {10, 100, 0},
      {-500, 100, 0},
  };
  for (const auto& [money, sliderValue, amount] : cases) {
    EXPECT_EQ(betscale::amountAt(sliderValue, money, betscale::maximumFor(money)), amount)
        << sliderValue << " with " << money;
  }
}

TEST(BetScale, StepsEndOnRoundAmounts) {
  const struct {
    std::int64_t money;
    std::int64_t from;
    std::int64_t down;
    // A step is added first and the sum is then rounded down: with 20'000'000, 123'456 + 50'000 =
    // 173'456 becomes 170'000. Step and rounding shrink with the balance. With 4999, 220 + 50 =
    // 270 is held to 249, a twentieth of the balance, and a step down never goes below 0.
    std::int64_t up;
  } cases[] = {
      {20'000'000, 123'456, 70'000, 170'000},
      {10'000'000, 123'456, 110'000, 130'000},
      {5'000'000, 123'456, 118'000, 128'000},
      {1'000'000, 12'345, 11'000, 13'000},
      {100'000, 1234, 700, 1700},
      {5000, 123, 0, 200},
      {4999, 123, 70, 170},
      {4999, 220, 170, 249},
      {4999, 20, 0, 70},
      {-500, 100, 50, 0},
  };
  for (const auto& [money, from, down, up] : cases) {
    SCOPED_TRACE(testing::Message() << from << " with " << money);
    EXPECT_EQ(betscale::stepDown(from, money), down);
    EXPECT_EQ(betscale::stepUp(from, money, betscale::maximumFor(money)), up);
  }
}

}  // namespace
