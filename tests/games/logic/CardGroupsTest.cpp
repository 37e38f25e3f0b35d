/*
 * Checks the finders that extend one touched card to a group of the hand: sets, runs of pairs and
 * straights. Each table row gives a hand, the touched card and the expected group as text, and
 * expectGroups turns the text into bytes, looks up the position of the touched card and prints
 * what the finder returns. An empty group means that the card belongs to none.
 */
#include <functional>

#include <gtest/gtest.h>

#include "games/logic/CardGroups.h"
#include "tests/games/logic/CardText.h"

namespace {

using cardtext::parse;

struct Row {
  std::string hand;
  std::string touched;
  std::string group;
};

using Finder = std::function<CardBytes(const CardBytes&, int)>;

void expectGroups(const Finder& find, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    const CardBytes hand = parse(row.hand);
    EXPECT_EQ(cardtext::print(find(hand, Util::getPost(hand, parse(row.touched)[0]))), row.group)
        << row.touched << " in " << row.hand;
  }
}

Finder straightAgainst(const std::string& topCard, bool wrap) {
  // The captures are copies, because the returned finder outlives the arguments of this call.
  return [=](const CardBytes& hand, int at) { return Util::getChainOfCards(hand, at, parse(topCard)[0], wrap); };
}

const std::string Pairs = "5s 5d 6c 6h 7s 7c 7d 9s";
// The missing seven cuts 8s off from the straight of three to six, and the missing king does the
// same for the ace.
const std::string Mixed = "3s 4c 5s 5h 6d 8s Ac 2s 2d";

TEST(CardGroups, Sets) {
  expectGroups(Util::getDeckOfcards, {{Pairs, "7d", "7s 7c 7d"}, {Pairs, "5s", "5s 5d"}, {Pairs, "9s", ""}});
  // A pair counts here only if both cards are black or both are red: 8s 8c and 8d 8h pass, 8c 8d
  // does not. Three of a kind is returned whole.
  expectGroups(Util::getgetDeckOfcardsSampleColor, {{Pairs, "5s", ""},
                                                    {Pairs, "6c", ""},
                                                    {Pairs, "7s", "7s 7c 7d"},
                                                    {"8s 8c", "8c", "8s 8c"},
                                                    {"8c 8d", "8c", ""},
                                                    {"8d 8h", "8d", "8d 8h"}});
}

TEST(CardGroups, PairRuns) {
  // A run needs three pairs in a row, and twos do not count as one of them. The touched card stays
  // in its pair with the lowest partner: 7d gives 7s 7d, while 5d leaves the sevens at 7s 7c.
  expectGroups(Util::getDeckChainOfcards, {{Pairs, "7c", "5s 5d 6c 6h 7s 7c"},
                                           {Pairs, "7d", "5s 5d 6c 6h 7s 7d"},
                                           {Pairs, "5d", "5s 5d 6c 6h 7s 7c"},
                                           {Pairs, "9s", ""},
                                           {"5s 5d 6c 6h 7s", "5s", ""},
                                           {"4s 5s 5d 6c 6h 7s 7c", "4s", ""},
                                           {"Ks Kc As Ac 2s 2c", "Ks", ""},
                                           {"Qs Qc Ks Kc As Ac 2s 2c", "2s", ""}});
}

TEST(CardGroups, StraightsWithoutTwos) {
  // Two eights fit the last hand. Starting from 6s the finder takes 8h, which beats the top card
  // 8d, but starting from 9c it takes the lower 8s.
  expectGroups(straightAgainst("8d", false), {{Mixed, "5h", "3s 4c 5h 6d"},
                                              {Mixed, "4c", "3s 4c 5s 6d"},
                                              {Mixed, "2s", ""},
                                              {Mixed, "Ac", ""},
                                              {"Qs Ks As 2s", "Qs", "Qs Ks As"},
                                              {"6s 7s 8s 8h 9c", "6s", "6s 7s 8h 9c"},
                                              {"6s 7s 8s 8h 9c", "9c", "6s 7s 8s 9c"},
                                              {"6s 7s 8s 8h 9c", "8s", "6s 7s 8s 9c"}});
}

TEST(CardGroups, StraightsThatMayStartWithTheAceOrTheTwo) {
  const std::string bothEnds = "3c 4c Qs Ks As 2s";
  // An ace and a two can lead the three, though the group still lists them last. With queen and
  // king in hand the ace stays at the high end, and with the king alone it goes to the low end. An
  // ace without a two does not join the three, and Ks As shows that a group may have fewer than
  // three cards.
  expectGroups(straightAgainst("8d", true), {{Mixed, "5h", "3s 4c 5h 6d Ac 2s"},
                                             {Mixed, "2s", "3s 4c 5s 6d Ac 2s"},
                                             {Mixed, "2d", "3s 4c 5s 6d Ac 2d"},
                                             {bothEnds, "As", "Qs Ks As"},
                                             {bothEnds, "Ks", "Qs Ks As"},
                                             {bothEnds, "2s", "3c 4c As 2s"},
                                             {"3c 4d Ks As 2h", "As", "3c 4d As 2h"},
                                             {"3c 4d Ks As 2h", "Ks", "Ks As"},
                                             {"3c 4d 5d As", "3c", "3c 4d 5d"},
                                             {"As 2h", "As", ""}});
}

TEST(CardGroups, StraightsOfOneSuit) {
  // The straight of 7s stops at the missing 8s and so leaves out 9s. Unlike the straights of mixed
  // suits, this one may end with the two.
  expectGroups(Util::getChainOfCardsSampleColor, {{"5s 5d 6s 7s 7c 8c 9s", "7s", "5s 6s 7s"},
                                                  {"5s 5d 6s 7s 7c 8c 9s", "7c", ""},
                                                  {"Qc Kc Ac 2c", "Kc", "Qc Kc Ac 2c"}});
}

}  // namespace
