/*
 * Drives the client's card table with scripted server messages and player taps, then checks the
 * selection, the card positions, the sounds and the requests that go out. The tests themselves
 * send the deals, throws and turns, and let time pass in between so that the cards come to rest.
 * Cards are written as text such as "3s 10s", turned into bytes for the messages and back into
 * text for the comparisons. A second fixture adds the declaration that comes before the first turn
 * in one of the games.
 */
#include "games/tienlen/TienLenTable.h"
#include "tests/games/logic/CardText.h"
#include "tests/support/TableTest.h"

namespace {

using cardtext::parse;
using cardtext::print;
using testing::ElementsAre;
using testing::IsEmpty;

class TienLen : public TableTest {
 protected:
  // The ready report leaves out "me". A test in which somebody else is master has to report "me"
  // itself, or the player sits through the game without seeing a hand. The two seconds let the
  // deal finish before anything is tapped.
  void dealHand(const std::string& hand) {
    reportReady({"an", "binh", "chi"});
    deal(withCards(parse(hand)));
    player.advance(2);
  }
  void seatWithHand(const std::string& hand, GameId game = GameId::TienLenMienNam) {
    joinTable(game);
    dealHand(hand);
  }
  // This is the server announcing a throw, for "me" as for the others. isThrowOf describes the
  // opposite direction, the client's request, which carries the table's id in place of a nick.
  void throws(const std::string& nick, const std::string& cards) {
    send(Command::FireCard, withCards(parse(cards), Payload().text(nick)));
    player.advance(0.7F);
  }

  static Cards* card(const std::string& name) { return table().cardPool.find(parse(name).front()); }
  void tapCards(const std::string& names) {
    for (const int byte : parse(names)) player.tap(touchPointOf(table().cardPool.find(byte)));
  }
  static std::string selected() { return print(table().cardPool.bytesOf(selectedCards(seatOf("me").handCards))); }
  static std::string shown() { return print(Util::sort(faceUpCards())); }
  static auto isThrowOf(const std::string& cards) {
    return IsRequest(Command::FireCard, withCards(parse(cards), Payload().i16(TableId)));
  }
};

TEST_F(TienLen, ATapPicksTheStraightThatBeatsTheThrowAndItLeavesTheHandOnlyWhenAccepted) {
  seatWithHand("Js 3s 9c 5s 5h 6d 7s 7c");
  throws("an", "4s 5c 6c");
  giveTurnTo("me");
  tapCards("5s");
  player.tap("Đánh");
  // The second press and the tap on Js come while the server has not yet answered. One request
  // goes out, and the selection is still the straight when the refusal arrives.
  player.tap("Đánh");
  tapCards("Js");
  EXPECT_THAT(server.takeRequests(), ElementsAre(isThrowOf("5s 6d 7s")));

  send(Command::FireCard, Payload().text("f"));
  ASSERT_TRUE(player.waitsFor("Không đánh được"));
  EXPECT_EQ(selected(), "5s 6d 7s");

  // Only this message takes the cards out of the hand. Of eight cards five stay, now in order of
  // rank although they were dealt unsorted.
  throws("me", "5s 6d 7s");
  EXPECT_EQ(print(table().cardPool.bytesOf(seatOf("me").handCards)), "3s 5h 7c 9c Js");
  EXPECT_EQ(card("3s")->position(), Point(256, 64));
  EXPECT_FALSE(player.sees("Đánh") || player.sees("Bỏ chọn"));
}

TEST_F(TienLen, WhatATapSelectsDependsOnTheThrowToBeat) {
  // Against a single 7s a tap on Kd moves the selection there from 9s. Against the pair 7s 7c a
  // tap on 9s brings 9c along; a further tap on 9d joins them, while one on Kd replaces them with
  // Kd Kh. On an empty table, or against twos that this hand cannot beat, a tap changes its own
  // card alone: 9s 3s Kd 9s leaves 3s Kd.
  const struct {
    const char* onTable;
    const char* taps;
    const char* selection;
  } cases[] = {{"", "9s 3s Kd 9s", "3s Kd"},   {"7s", "9s Kd", "Kd"},       {"7s 7c", "9s", "9s 9c"},
               {"7s 7c", "9s 9d", "9s 9c 9d"}, {"7s 7c", "9s Kd", "Kd Kh"}, {"7s 7c 7d", "9s", "9s 9c 9d"},
               {"2s", "3s Kd", "3s Kd"},       {"2s 2c", "9s Kd", "9s Kd"}};
  joinTable();
  player.advance(10);  // "Bỏ chọn" keeps out of the way of the information strip
  for (const auto& [onTable, taps, selection] : cases) {
    SCOPED_TRACE(std::string(onTable) + " / " + taps);
    // A new deal for each row clears the throw and the selection of the row before.
    dealHand("3s 9s 9c 9d Kd Kh");
    if (*onTable) throws("an", onTable);
    tapCards(taps);
    EXPECT_EQ(selected(), selection);
    // The button is there for two or more selected cards and not for a single one.
    EXPECT_EQ(player.sees("Bỏ chọn"), parse(selection).size() > 1);
  }
  player.tap("Bỏ chọn");
  EXPECT_EQ(selected(), "");
}

TEST_F(TienLen, TheLastCardNeedsNoSelectionAndASkipLowersTheCards) {
  seatWithHand("3s 4s");
  giveTurnTo("me");
  // With two cards in hand and none selected this press sends nothing. The same press at the end,
  // with 4s alone in the hand, throws it.
  player.tap("Đánh");
  tapCards("3s");
  player.tap("Bỏ Lượt");
  // The list of requests below holds a single skip, so the second press must send nothing.
  player.tap("Bỏ Lượt");
  EXPECT_EQ(selected(), "");
  throws("me", "3s");
  giveTurnTo("me");
  player.tap("Đánh");
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(Command::SkipTurn), isThrowOf("4s")));
}

TEST_F(TienLen, TheFeltShowsTheLastTwoThrowsUntilTheTurnComesRound) {
  seatWithHand("");
  throws("an", "3s");
  EXPECT_EQ(card("3s")->position(), Point(367, 221));
  throws("binh", "4s 5s 6s");
  EXPECT_EQ(card("3s")->position(), Point(352, 229));
  EXPECT_EQ(card("4s")->position(), Point(311, 186));
  // The others' hands are only counted, from thirteen: 13 - 3 = 10.
  EXPECT_EQ(seatOf("binh").cardCount, 10);

  // Of these four bytes only the one for 7s becomes a card; the rest are dropped without harm to
  // the throw. 3s is gone from the felt afterwards because two later throws lie there.
  send(Command::FireCard, withCards({52, parse("7s")[0], -1, 127}, Payload().text("chi")));
  player.advance(1);
  EXPECT_EQ(shown(), "4s 5s 6s 7s");
  throws("chi", "7s");
  giveTurnTo("an");
  EXPECT_EQ(shown(), "7s");
  // The last throw was chi's, so a turn that comes back there means that nobody beat it, and the
  // felt is cleared.
  giveTurnTo("chi");
  EXPECT_EQ(shown(), "");
}

TEST_F(TienLen, ACardThrownDuringTheDealStaysThrownAndANewDealLiesFaceUp) {
  const std::string hand = "3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As 2s";
  joinTable();
  deal(withCards(parse(hand)));
  // The throw arrives while the cards are still being dealt. The running deal must not pull 2s
  // back into the hand: it ends where a first single throw lies.
  throws("me", "2s");
  player.advance(2);
  EXPECT_EQ(card("2s")->position(), Point(367, 221));

  deal(withCards(parse(hand)));
  deal(withCards(parse(hand)));  // while the cards are turning
  player.advance(2);
  // The whole hand is face up again, 2s included, though it was thrown before and the second deal
  // broke into the first.
  EXPECT_EQ(shown(), hand);
  EXPECT_EQ(card("3s")->position(), Point(36, 64));
}

TEST_F(TienLen, AResultLaysTheHandsOutInTwoLinesAndEndsTheTurnsAndTheThrows) {
  seatWithHand("3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks As 2s");
  announceHand("an", parse("3c 4c 5c 6c 7c 8c 9c 10c Jc Qc Kc Ac 2c"));
  announceHand("binh", parse("3d 4d 5d 6d 7d 8d 9d 10d Jd"));
  announceHand("chi", parse("3h 4h 5h 6h 7h 8h 9h 10h Jh"));
  finishGame({{"me", ResultCode::Bet, -500}, {"an", ResultCode::Nhat, 500}});
  // After the result a turn and throws must change nothing: 3s and 3c are expected in their laid
  // out places below, and the throw button stays away.
  giveTurnTo("me");
  throws("me", "3s");
  throws("an", "3c");
  player.advance(6);  // past the money figures, whose cover has a "Tiếp tục" of its own

  // The hands at the bottom and top lie in rows 43 apart in y (107 - 64 and 388 - 345), those at
  // the sides in columns 35 apart in x (727 - 692 and 40 - 5).
  const std::pair<const char*, Point> places[] = {{"3s", {257, 107}}, {"8s", {174, 64}},  {"3c", {692, 308}},
                                                  {"2c", {727, 72}},  {"3d", {174, 388}}, {"Jd", {367, 345}},
                                                  {"3h", {5, 373}},   {"Jh", {40, 222}}};
  for (const auto& [name, place] : places) EXPECT_EQ(card(name)->position(), place) << name;
  EXPECT_TRUE(player.sees("100.500") && player.sees("Tiếp tục") && !player.sees("Đánh"));
}

TEST_F(TienLen, TheVariantsDifferInTheirSoundsAndInWhatContinueSends) {
  const struct {
    GameId game;
    Sound dealt;
    Sound skipped;
    bool declaresReady;
  } variants[] = {{GameId::TienLenMienNam, sound::DealThirteen, sound::Skip, true},
                  {GameId::TienLenMienBac, sound::DealThirteen, sound::Skip, false},
                  {GameId::TienLenMienNamThuong, sound::DealThirteen, sound::Fold, true},
                  {GameId::Xam, sound::DealTen, sound::Fold, true}};
  for (const auto& variant : variants) {
    SCOPED_TRACE(static_cast<int>(variant.game));
    // With "an" as master the player has to report ready, which is what the button at the end does
    // in three of the four games.
    joinTable(variant.game, {.master = "an"});
    reportReady({"me"});
    dealHand("3s 4s");
    EXPECT_TRUE(player.heard(variant.dealt));
    giveTurnTo("me");
    player.tap("Bỏ Lượt");
    EXPECT_TRUE(player.heard(variant.skipped));
    finishGame({{"an", ResultCode::Nhat, 1}});
    // Throws away the skip request, so that only what the next tap sends is counted.
    server.takeRequests();
    player.tap("Tiếp tục");
    EXPECT_EQ(server.takeRequests().size(), variant.declaresReady ? 1U : 0U);
  }
}

TEST_F(TienLen, TheVariantsDifferInTheirPicksTheirRowsAndASecondPress) {
  // The throw to beat is 4c 5c 6c. Where suits break a tie, 4d 5s 6h wins by its 6h; Xam takes the
  // higher 5s 6h 7d, and TienLenMienBac picks nothing beyond the tapped card. The count after a
  // throw of three is 13 - 3 = 10, in Xam 10 - 3 = 7.
  const struct {
    GameId game;
    const char* pick;
    float previousThrowY;
    int cardsLeft;
    std::size_t throwsSent;
  } variants[] = {{GameId::TienLenMienNam, "4d 5s 6h", 229, 10, 1},
                  {GameId::TienLenMienBac, "5s", 249, 10, 1},
                  {GameId::TienLenMienNamThuong, "4d 5s 6h", 249, 10, 1},
                  {GameId::Xam, "5s 6h 7d", 249, 7, 2}};
  for (const auto& variant : variants) {
    SCOPED_TRACE(static_cast<int>(variant.game));
    seatWithHand("4d 5s 6h 7d", variant.game);
    throws("an", "3s 4s 5h");
    throws("binh", "4c 5c 6c");
    giveTurnTo("me");
    tapCards("5s");
    EXPECT_EQ(selected(), variant.pick);
    EXPECT_EQ(card("3s")->y(), variant.previousThrowY);
    EXPECT_EQ(seatOf("an").cardCount, variant.cardsLeft);
    player.tap("Đánh");
    // No answer comes between the two presses. Xam sends the throw again, the other three hold the
    // second one back.
    player.tap("Đánh");
    EXPECT_EQ(server.takeRequests().size(), variant.throwsSent);
  }
}

TEST_F(TienLen, AThrowSoundsByItsSize) {
  const std::pair<const char*, Sound> cases[] = {{"3s", sound::ThrowOne},
                                                 {"4s 4c", sound::CardSlap},
                                                 {"5s 5c 5d", sound::ThrowThree},
                                                 {"6s 6c 6d 6h", sound::ThrowFour},
                                                 {"7s 8s 9s 10s Js Qs", sound::ThrowMany}};
  seatWithHand("");
  for (const auto& [cards, sound] : cases) {
    throws("an", cards);
    EXPECT_TRUE(player.heard(sound)) << cards;
  }
}

TEST_F(TienLen, AWatcherSeesTheCountsAndNoButtons) {
  joinTable(GameId::TienLenMienNam, {.players = {{"me", 0, 100'000, true}, {"an", 1}}, .master = "an"});
  send(SubCommand::StartAsViewer);
  throws("an", "3s 3c");
  giveTurnTo("an");
  // A watcher is told no hands, so the count starts from thirteen as well: 13 - 2 = 11.
  EXPECT_TRUE(player.sees("11") && player.sees("Xin chờ ..."));
}

class Sam : public TienLen {
 protected:
  // The two directions have opposite meanings: the server's flag is true for a decline, whereas
  // the client's request, matched by isAnswer, carries 0 for a decline and 1 for a declaration.
  void answers(const std::string& nick, bool declined) {
    send(SubCommand::HuyBao, Payload().text(nick).flag(declined));
  }
  static auto isAnswer(int declares) { return IsRequest(Command::BaoXam, Payload().i16(TableId).i8(declares)); }
  int badges() { return player.countPictures(picture::BadgeBaoSam) + player.countPictures(picture::BadgeHuyBao); }
};

TEST_F(Sam, APlayerAnswersOnceForEachCallOfTheServer) {
  seatWithHand("3s 4s 5s 6s 7s", GameId::Xam);
  tapCards("3s");
  EXPECT_EQ(selected(), "") << "no card is chosen before the first turn";
  player.tap("Hủy báo");
  EXPECT_FALSE(seatOf("me").isTimerShown());
  finishGame({{"an", ResultCode::Nhat, 1}});

  dealHand("3s 4s");
  player.tap("Hủy báo");
  // A call that names "me" opens the question again after a decline, so another answer may go out.
  // Declaring takes two taps because it is confirmed in a dialog; declining takes one.
  send(Command::BaoXam, Payload().text("me"));
  player.tap("Báo sâm");
  player.tap("Đồng ý");
  EXPECT_THAT(server.takeRequests(), ElementsAre(isAnswer(0), isAnswer(1)));
}

TEST_F(Sam, TheFirstTurnEndsTheDeclarationEvenUnderAnOpenQuestion) {
  seatWithHand("3s 4s", GameId::Xam);
  answers("an", true);
  answers("binh", false);
  EXPECT_EQ(badges(), 2);
  // An answer of either kind stops the timer of its seat, while that of chi, who has not answered,
  // runs on.
  EXPECT_TRUE(!seatOf("an").isTimerShown() && seatOf("chi").isTimerShown());

  player.tap("Báo sâm");
  giveTurnTo("binh");
  // The turn has come while the question was open, so agreeing now is too late and must send
  // nothing.
  player.tap("Đồng ý");
  EXPECT_THAT(server.takeRequests(), IsEmpty());
  EXPECT_EQ(badges(), 0);
  EXPECT_FALSE(seatOf("chi").isTimerShown());

  throws("binh", "3c Ac 2c");
  // In this straight the ace and the two count below the three, so the throw is laid out as Ac 2c
  // 3c whatever order it was sent in.
  EXPECT_EQ(print(table<TienLenTable>().tableCardBytes()), "Ac 2c 3c");
}

TEST_F(Sam, APlayerWhoWasNotReadyIsAskedButSeesNoHand) {
  // "an" is master and nobody reports "me" as ready, so the player is at the table but not in the
  // game.
  joinTable(GameId::Xam, {.master = "an"});
  dealHand("3s 4s 4c");
  EXPECT_EQ(shown(), "");
  EXPECT_TRUE(player.sees("Báo sâm") && !seatOf("me").isTimerShown());

  giveTurnTo("an");
  throws("an", "3d 3h");
  player.tap(Point{400, 50});
  EXPECT_EQ(selected(), "") << "the cards that he does not see lie where his own picture is";
  EXPECT_FALSE(player.sees("Bỏ chọn"));
}

TEST_F(Sam, TheLastHandLiesInLinesOfSix) {
  seatWithHand("3s 4s 5s 6s 7s 8s 9s 10s Js Qs", GameId::Xam);
  finishGame({{"an", ResultCode::Sam, 1}});
  player.advance(1);
  // Ten cards make a lower line of six and an upper one of four, so 7s opens the lower line. Both
  // are centred, which starts the upper one (6 - 4) / 2 = 1 card further right: 284 - 229 = 55.
  EXPECT_EQ(card("3s")->position(), Point(284, 107));
  EXPECT_EQ(card("7s")->position(), Point(229, 64));
}

TEST_F(Sam, BadgesDoNotOutliveAGameThatEndsDuringTheDeclaration) {
  seatWithHand("3s 4s", GameId::Xam);
  answers("an", false);
  // No turn is given before the game ends, so the clearing that the first turn brings does not
  // happen here and the end or the next deal has to do it.
  finishGame({{"an", ResultCode::Sam, 1}});
  dealHand("5s 6s");
  EXPECT_EQ(badges(), 0);
}

TEST_F(Sam, ADeclarationSoundsBoldAndADeclineSoft) {
  seatWithHand("3s 4s", GameId::Xam);
  player.tap("Báo sâm");
  player.tap("Đồng ý");
  EXPECT_TRUE(player.heard(sound::Declare));
  finishGame({{"an", ResultCode::Nhat, 1}});

  dealHand("3s 4s");
  send(Command::BaoXam, Payload().text("me"));
  player.tap("Hủy báo");
  EXPECT_TRUE(player.heard(sound::Fold));
}

}  // namespace
