/*
 * Checks the card rules against rows of worked hands: which throws are legal in three variants,
 * which throw counts as the simplest, which melds leave the least in hand, and how hands rank.
 * Hands are written as words such as 5h, which parse turns into card numbers. A test picks
 * fromThree or fromAce, and with it the rank that counts as lowest.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "standin/tables/rules/Melds.h"
#include "standin/tables/rules/Strength.h"
#include "standin/tables/rules/Throws.h"

namespace standin {
namespace {

// A card's number is the place of its suit in "scdh" times IndexCount, plus the place of its rank
// in `ranks`: 5h counted from three is 3 * IndexCount + 2. Ten is written T, since a word is one
// rank and one suit character.
Cards parse(const std::string& text, std::string_view ranks) {
  Cards cards;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    cards.push_back(static_cast<int>(std::string_view("scdh").find(word[1]) * IndexCount + ranks.find(word[0])));
  }
  return cards;
}

Cards fromThree(const std::string& text) { return parse(text, "3456789TJQKA2"); }
Cards fromAce(const std::string& text) { return parse(text, "A23456789TJQK"); }

constexpr ThrowRules South{.hasPairRuns = true};
constexpr ThrowRules North{.followsSuit = true};
constexpr ThrowRules Sam{.suitBreaksTies = false, .hasLowStraights = true};

TEST(ThrowRules, EachVariantJudgesAThrow) {
  const struct {
    const char* cards;
    const char* onTable;
    bool south, north, sam;
  } rows[] = {
      {"", "", false, false, false},
      {"3s 4s", "", false, false, false},
      {"3s 3d", "", true, false, true},
      {"5c 3s 4s", "", true, false, true},
      {"Ks As 2s", "", false, false, false},
      {"As 2s 3s", "", false, false, true},
      {"3s 3c 4s 4c 5s 5c", "", true, false, false},
      {"4s", "5s", false, false, false},
      {"5h", "5s", true, false, false},
      {"6s", "5s", true, true, true},
      {"2h", "5s", true, true, true},
      {"6d 6h", "5s 5c", true, false, true},
      {"6s 6c", "5s", false, false, false},
      {"4s 5s 6s 7s", "3s 4s 5s", false, false, false},
      {"2c 3c 4c", "As 2s 3s", false, false, true},
      {"6s 6c 6d 6h", "2s", true, true, true},
      {"6s 6c 6d 6h", "As", false, false, false},
      {"6s 6c 6d 6h", "2s 2c", true, false, false},
      {"3s 3c 4s 4c 5s 5c", "2s", true, false, false},
      {"3s 3c 4s 4c 5s 5c", "2s 2c", false, false, false},
      {"3s 3c 4s 4c 5s 5c 6s 6c", "9s 9c 9d 9h", true, false, false},
  };
  // Four sixes beat a single two in the three variants but not an ace, and beat a pair of twos for
  // South alone. Although fromThree ranks 2 highest, Sam accepts As 2s 3s, because hasLowStraights
  // is set.
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.cards) + " on " + row.onTable);
    EXPECT_EQ(isLegalThrow(South, fromThree(row.cards), fromThree(row.onTable)), row.south);
    EXPECT_EQ(isLegalThrow(North, fromThree(row.cards), fromThree(row.onTable)), row.north);
    EXPECT_EQ(isLegalThrow(Sam, fromThree(row.cards), fromThree(row.onTable)), row.sam);
  }
}

TEST(ThrowRules, TheSimplestThrowLeadsLongAndAnswersLow) {
  const Cards hand = fromThree("3s 4c 5s 5h 8s 8c 8d 8h Ks");
  const std::pair<const char*, const char*> rows[] = {
      {"", "3s 4c 5s"}, {"5c", "5h"}, {"6s 6c", "8s 8c"}, {"2s", "8s 8c 8d 8h"}, {"As", ""}};
  for (const auto& [onTable, answer] : rows) {
    // An empty answer means that nothing in the hand beats the table. Against 6s 6c the four
    // eights are split for a pair, while a 2 takes all four of them.
    EXPECT_EQ(simplestThrow(South, hand, fromThree(onTable)), fromThree(answer)) << onTable;
  }
}

TEST(MeldRules, TheBestMeldsLeaveTheLeastAndHoldEachEatenCardApart) {
  const struct {
    const char* hand;
    const char* eaten;
    // Null means that no valid melds exist, as when 7s and 9s were both eaten and only one run can
    // hold them. An empty string means that no card is left over.
    const char* left;
  } rows[] = {
      {"Qs Ks As 4c", "", "Qs Ks As 4c"},      {"7s 7c 7d 8s 9s 2h", "", "7c 7d 2h"},
      {"7s 7c 7d 8s 9s 2h", "7c", "8s 9s 2h"}, {"7s 7c 7d 7h 8s 9s", "", ""},
      {"7s 8s 9s Ts", "7s 9s", nullptr},       {"7s 8s Ts", "7s", nullptr},
  };
  for (const auto& row : rows) {
    const auto melds = bestMelds(fromAce(row.hand), fromAce(row.eaten));
    ASSERT_EQ(melds.has_value(), row.left != nullptr) << row.hand;
    if (melds) {
      // With nothing eaten, the run 7s 8s 9s leaves 7 + 7 + 2 = 16, less than the 8 + 9 + 2 = 19
      // left by three sevens. Once 7c is eaten it must be in a meld, so the sevens win.
      EXPECT_EQ(without(fromAce(row.hand), flatten(*melds)), fromAce(row.left)) << row.hand;
    }
  }
}

TEST(Strengths, HandsRiseInTheUsualOrder) {
  const std::pair<Ranking, std::vector<const char*>> ladders[] = {
      {baCayStrength, {"2s 4c 5d", "2s 3c 4d", "2s 3c 4h", "2s 3c 5d"}},
      {baiCaoStrength, {"2s 3c 5d", "Ks Qc Ad", "Ks Qc 9d", "Js Jc Qd"}},
      {liengStrength, {"Ks Ac 2d", "Ks Qc 9d", "Js Jc Qd", "As 2c 3d", "2s 3c 4d", "Qs Kc Ad", "2s 2c 2d", "As Ac Ad"}},
      {xiToStrength,
       {"2s 4c 6d 8h Ks", "2s 4c 6d 8h As", "2s 2c 6d 8h As", "3s 3c 4d 5h 7s", "2s 2c 3d 3h 4s", "2s 2c 2d 3h 4s",
        "As 2c 3d 4h 5s", "Ts Jc Qd Kh As", "2s 4s 6s 8s 9s", "2s 2c 2d 3h 3s", "2s 2c 2d 2h 3s", "2s 3s 4s 5s 6s"}},
  };
  for (const auto& [strength, hands] : ladders) {
    for (std::size_t step = 1; step < hands.size(); ++step) {
      // Neighbours must differ strictly, so a tie fails as well. In the first ladder 2 + 4 + 5 =
      // 11 counts as 1, below 2 + 3 + 4 = 9, where 4h then beats 4d.
      EXPECT_LT(strength(fromAce(hands[step - 1])), strength(fromAce(hands[step]))) << hands[step];
    }
  }
}

}  // namespace
}  // namespace standin
