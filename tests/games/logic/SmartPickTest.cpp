/*
 * Checks the three rule sets that propose cards to beat a throw once one card of the hand is
 * tapped. Tables of text rows hold the rules of each game, with an empty pick where nothing
 * suitable beats the throw. A last test feeds a large number of generated taps to each rule set
 * and checks only what must hold for any pick: its cards come from the hand and none is used
 * twice.
 */
#include <set>

#include <gtest/gtest.h>

#include "games/logic/SmartPick.h"
#include "tests/games/logic/CardText.h"
#include "tests/games/logic/RandomTaps.h"

namespace {

using cardtext::parse;
using cardtext::print;

struct Row {
  std::string thrown;
  std::string hand;
  std::string touched;
  std::string pick;
};

void expectPicks(SmartPick pick, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    // Picks are compared as printed text, so the order of the cards counts as well as the choice.
    EXPECT_EQ(print(pick(parse(row.hand), parse(row.thrown), parse(row.touched)[0])), row.pick)
        << row.touched << " in " << row.hand << " against " << row.thrown;
  }
}

TEST(SmartPick, SouthernChops) {
  const std::string fivePairs = "3s 3c 4s 4d 5s 5c 6d 6h 7s 7c Ks";
  const std::string threePairRun = "8s 8c 9s 9c 10s 10h";
  const std::string fourPairRun = "4s 4c 5s 5c 6s 6h 7c 7d";
  // A single two falls to three pairs in a row or to four of a kind, but not to three of a kind. A
  // pair of twos needs four pairs in a row.
  expectPicks(Util::smartGetCardTLMN, {
                                          {"2c", "3s 3c 4s 4d 5s 5c 5d 5h 9s", "4d", "3s 3c 4s 4d 5s 5c"},
                                          {"2c", "3s 3c 4s 4d 5s 5c 5d 5h 9s", "5c", "5s 5c 5d 5h"},
                                          {"2c", "3s 7s 7c 7d 7h 9s", "7c", "7s 7c 7d 7h"},
                                          {"2c", "3s 7s 7c 7d 9s", "7c", ""},
                                          {"2c", fivePairs, "7c", "4s 4d 5s 5c 6d 6h 7s 7c"},
                                          {"2c", fivePairs, "4s", "3s 3c 4s 4d 5s 5c 6d 6h"},
                                          {"2c 2d", "3s 3c 4s 4d 5s 5c 9s", "4d", ""},
                                          {"2c 2d", fivePairs, "4s", "3s 3c 4s 4d 5s 5c 6d 6h"},
                                          {"9s 9c 9d 9h", "6s 6c 6d 6h", "6c", ""},
                                          {"9s 9c 9d 9h", "Js Jc Jd Jh", "Jc", "Js Jc Jd Jh"},
                                          {threePairRun, fivePairs, "3s", "4s 4d 5s 5c 6d 6h 7s 7c"},
                                          {threePairRun, "8d 8h 9d 9h 10c 10d Ks", "9d", ""},
                                          {threePairRun, "Jd Jh Qd Qh Kc Kd", "Qd", "Jd Jh Qd Qh Kc Kd"},
                                          {threePairRun, "3s 3c 3d 3h", "3d", "3s 3c 3d 3h"},
                                          {fourPairRun, "4d 4h 5d 5h 6c 6d 7s 7h", "5d", "4d 4h 5d 5h 6c 6d 7s 7h"},
                                          {fourPairRun, "3d 3h 4d 4h 5d 5h 6c 6d", "5d", ""},
                                      });
}

TEST(SmartPick, SouthernSetsAndStraights) {
  // The run has two fives and ends its straight at the nine, so the rows can tap its start, its
  // middle and a card that has a twin.
  const std::string run = "3s 4c 5s 5h 6d 7s 8c 9d Js";
  expectPicks(Util::smartGetCardTLMN, {
                                          {"4s 4c", "5s 5c 5d 5h 8s", "5h", "5s 5h"},
                                          {"4s 4c", "8s 5h 5d 5c 5s", "5c", "5s 5c"},
                                          {"4s 4c 4d", "5s 5c 5d 5h 8s", "5d", "5s 5c 5d"},
                                          {"9s 9c", "5s 5c", "5c", ""},
                                          {"6c 4s 5c", run, "5h", "4c 5h 6d"},
                                          {"4s 5c 6c", run, "8c", "6d 7s 8c"},
                                          {"4s 5c 6c", run, "3s", ""},
                                          {"4s 5c 6h", run, "4c", ""},
                                          // The window keeps clear of the pair of sixes.
                                          {"3s 4s 5c", "6s 6c 7s 8s 9s 10s", "8s", "7s 8s 9s"},
                                      });
}

TEST(SmartPick, Northern) {
  // Against a two, the pick is the lowest two that beats it, whichever two was tapped: 2s gives
  // 2h, and 2h gives 2d if that is in the hand.
  expectPicks(Util::smartGetCardTLMB, {
                                          {"2c", "3s 2s 2h", "2s", "2h"},
                                          {"2c", "3s 2d 2h", "2h", "2d"},
                                          {"5s 5c", "7s 7c 7d 9s", "7c", "7s 7c"},
                                          {"5s 5c", "7s 7c 7d 9s", "7d", ""},
                                          {"5s 5c", "7s 7d 9s", "7s", ""},
                                          {"5s 5c", "4s 4c", "4s", ""},
                                          {"5s 5c", "2s 2h", "2s", "2s 2h"},
                                          {"5d 5h", "7d 7h", "7d", "7d 7h"},
                                          {"5d 5h", "7s 7c", "7s", ""},
                                          {"4s 5s 6s", "7s 8s 9s 10s Jc", "8s", "7s 8s 9s"},
                                          {"4s 5s 6s", "7c 8c 9c", "8c", ""},
                                          {"9c 10c Jc", "Qc Kc Ac 2c", "Kc", "Qc Kc Ac"},
                                          {"9c 10c Jc", "Qc Kc Ac 2c", "Ac", "Qc Kc Ac"},
                                          {"9c 10c Jc", "Qc Kc Ac 2c", "2c", ""},
                                      });
}

TEST(SmartPick, Sam) {
  // Four of a kind beats a single two but not a pair of twos. Suits do not count: 7d 7h does not
  // beat 7s 7c, and tapping 7h gives 7s 7c, the lowest two of the rank.
  expectPicks(Util::smartGetCardSAM, {
                                         {"2c", "3s 7s 7c 7d 7h", "7d", "7s 7c 7d 7h"},
                                         {"2c", "3s 7s 7c 7d", "7d", ""},
                                         {"5s 5c", "7s 7c 7d 7h 9s", "7h", "7s 7c"},
                                         {"7s 7c", "7d 7h", "7h", ""},
                                         {"2s 2c", "7s 7c 7d 7h", "7h", ""},
                                         {"3s As 2s", "3c 4c 2d 9s", "4c", "2d 3c 4c"},
                                         {"3s As 2s", "3c 4c 5c 2d", "4c", "3c 4c 5c"},
                                         {"3s As 2s", "4s 5s 6s 9s", "5s", "4s 5s 6s"},
                                         {"3s As 2s", "4s 5s 6s 7s 9s", "5s", "4s 5s 6s"},
                                         {"3s As 2s", "3c Ac 2h 9s", "3c", ""},
                                         {"4s 5s 6s", "5c 6c 7s 8s Ks", "8s", "6c 7s 8s"},
                                         {"4s 5s 6s", "5c 6c 7s 8s Ks", "5c", "5c 6c 7s"},
                                         {"7s 8s 9s", "3s 4c 5d Js 2c", "2c", ""},
                                         // Four, five, ace is no straight.
                                         {"3s 4s 5s", "3c 4c 5c Ac 2c", "4c", ""},
                                         {"3s 4s 5s", "3c 4c 5c 6c Ac 2c", "6c", "4c 5c 6c"},
                                         {"3s 4s 5s", "3c 4c 5c 6c Ac 2c", "Ac", ""},
                                     });
}

constexpr SmartPick AllPicks[] = {Util::smartGetCardTLMN, Util::smartGetCardTLMB, Util::smartGetCardSAM};

TEST(SmartPick, ProposesNothingToALeaderOrForACardOutsideTheHand) {
  // An empty throw means that the player leads, so there is nothing to beat. In the second row 5h
  // is not in the hand.
  for (const SmartPick pick : AllPicks) expectPicks(pick, {{"", "5s 5c", "5s", ""}, {"4s 4c", "5s 5c", "5h", ""}});
}

TEST(SmartPick, IsOnlyEverMadeOfDistinctCardsOfTheHand) {
  const std::vector<RandomTap> taps = randomTaps(40'000);
  for (const SmartPick pick : AllPicks) {
    int proposals = 0;
    for (const auto& [hand, thrown, touched] : taps) {
      const CardBytes picked = pick(hand, thrown, touched);
      // Cards of a generated hand are distinct, so a set can hold them. Erasing a picked card
      // returns 0 if it is foreign to the hand or was already picked.
      std::set<int> left(hand.begin(), hand.end());
      for (const int card : picked) {
        ASSERT_EQ(left.erase(card), 1U) << print(picked) << " of " << print(hand) << " against " << print(thrown);
      }
      proposals += picked.empty() ? 0 : 1;
    }
    // Without this bound, a function that returned nothing at all would pass the loop above.
    EXPECT_GT(proposals, 1000) << "the random taps should not all go unanswered";
  }
}

}  // namespace
