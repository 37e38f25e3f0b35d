/*
 * Plays the server by hand for Lieng and XiTo: helpers send single commands, and the checks read
 * the labels, cards, sounds and requests that follow. Where a raise of mine has to count, the test
 * sends the server's Bet for it as well. Most hands begin with startHand, which leaves me 49,000
 * of 50,000 after the opening bet, and many limits below come from that sum.
 */
#include <limits>

#include "games/betting/PotTable.h"
#include "table/dialogs/ToDialog.h"
#include "tests/games/betting/BettingTest.h"

namespace {

using support::confirmAmount;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr std::string_view AllInQuestion = "Bạn có muốn tố tất cả?";

class PotGames : public TableTest {
 protected:
  /// I bring 50,000, and all four put in an opening bet of 1,000.
  void startHand(const CardBytes& hand = {26, 0, 13}) {
    reportReady({"an", "binh", "chi"});
    deal(withCards(hand).i64(50'000));
    for (const char* nick : {"me", "an", "binh", "chi"}) bets(nick, 1000);
    player.advance(3);
  }
  void joinAndStart(GameId game, const CardBytes& hand = {26, 0, 13}) {
    joinTable(game);
    startHand(hand);
  }

  void bets(const std::string& nick, std::int64_t amount) { send(Command::Bet, Payload().i64(amount).text(nick)); }
  void follows(const std::string& nick, std::int64_t amount) {
    send(Command::Follow, Payload().i64(amount).text(nick));
  }
  // `level` is what the raiser has put in since the opening bets, and `total` is what everybody
  // has. If an goes from 2,000 to 5,000 while binh stays at 2,000, the level is 5,000 and the
  // total 7,000.
  void raises(const std::string& nick, std::int64_t level, std::int64_t total) {
    send(Command::Raise, Payload().text(nick).i64(level).i64(total));
  }
  void folds(const std::string& nick) { send(Command::SkipTurn, Payload().text(nick)); }
  void turn(const std::string& nick, int mayRaise) { send(Command::SetTurn, Payload().text(nick).i8(mayRaise)); }
  void gets(const std::string& nick, int card) { send(Command::DrawCard, Payload().i8(card).text(nick)); }

  void raiseBy(const std::string& digits) {
    player.tap("Tố");
    confirmAmount(player, digits);
  }

  /// From left to right.
  std::vector<std::string> choices() {
    auto labels = player.labels();
    // Keeps the strip at the bottom right, where the buttons are. Any other text there would count
    // as a choice too.
    std::erase_if(labels, [](const auto& label) { return label.where.y > 40 || label.where.x < 450; });
    std::ranges::sort(labels, {}, [](const auto& label) { return label.where.x; });
    std::vector<std::string> captions;
    for (const auto& label : labels) captions.push_back(label.what);
    return captions;
  }

  // Empty when the plate is hidden. The call lets time pass before it reads, so checks after it
  // see a later screen.
  std::string pot() {
    player.advance(3);
    const auto& plate = table<PotTable>().pot().plate();
    return plate.visible() ? plate.text() : "";
  }

  // The table's number comes before the chips in each request that carries an amount.
  static Payload amount(std::int64_t chips) { return Payload().i16(TableId).i64(chips); }
};

// In Lieng 53 and -5 are dropped and the rest is sorted to 0, 13, 26. XiTo leaves 26 before 0.
TEST_F(PotGames, LiengSortsTheDealAndXiToKeepsItsOrderAndBothSkipWhatIsNoCard) {
  joinAndStart(GameId::Lieng, {26, 53, 0, -5, 13});
  EXPECT_THAT(table().cardPool.bytesOf(seatOf("me").handCards), ElementsAre(0, 13, 26));
  EXPECT_EQ(seatOf("me").handCards[0]->position(), Point(311, 88));

  joinAndStart(GameId::XiTo, {26, 0});
  EXPECT_THAT(table().cardPool.bytesOf(seatOf("me").handCards), ElementsAre(26, 0));
  EXPECT_THAT(faceUpCards(), ElementsAre(0, 26));
  // Six draws give five cards, because 77 is none. The fifth therefore lies four steps of 43 from
  // the first.
  for (const int card : {1, 2, 77, 3, 4, 5}) gets("an", card);
  player.advance(1);
  EXPECT_EQ(seatOf("an").handCards[0]->position(), Point(596, 308));
  EXPECT_EQ(seatOf("an").handCards[4]->position(), Point(596, 308 - 4 * 43));
}

TEST_F(PotGames, LiengOffersWhatTheTurnAndTheMoneyAllow) {
  joinAndStart(GameId::Lieng);
  turn("me", 1);
  EXPECT_THAT(choices(), ElementsAre("Bỏ", "Tố"));
  turn("an", 1);
  EXPECT_THAT(choices(), ElementsAre("Xin chờ ..."));
  raises("an", 2000, 2000);
  turn("me", 2);
  EXPECT_THAT(choices(), ElementsAre("Xin chờ ..."));
  turn("me", 1);
  EXPECT_THAT(choices(), ElementsAre("Bỏ", "Theo", "Tố"));
  // To follow now takes all of my 49,000, so nothing is left to raise with, although the turn
  // would allow it.
  raises("an", 49'000, 49'000);
  turn("me", 1);
  EXPECT_THAT(choices(), ElementsAre("Bỏ", "Theo"));

  player.tap("Theo");
  turn("me", 0);
  player.tap("Bỏ");
  // Lieng has no request of its own for following: it sends a raise by 0.
  EXPECT_THAT(server.takeRequests(),
              ElementsAre(IsRequest(Command::RaiseLieng, amount(0)), IsRequest(Command::SkipTurn)));
}

TEST_F(PotGames, RaisesAddUpInThePotAndARaiseToTheSameLevelIsAFollow) {
  joinAndStart(GameId::Lieng);
  EXPECT_EQ(pot(), "4.000");
  raises("an", 2000, 2000);
  EXPECT_TRUE(player.sees("Tố thêm") && !player.sees("An"));
  // The same level as an's, so binh is shown as following.
  raises("binh", 2000, 4000);
  EXPECT_TRUE(player.sees("Theo"));
  raises("an", 5000, 7000);
  // Nobody at the table has this nick, yet the total counts: the opening 4,000 and 12,000 make
  // 16,000. The negative bet after it must change nothing.
  raises("stranger", 5000, 12'000);
  bets("chi", -1);

  EXPECT_EQ(pot(), "16.000");
  // Out of 100,000 each, an has paid 1,000 and 5,000, and binh 1,000 and 2,000.
  EXPECT_TRUE(player.sees("An") && player.sees("94.000") && player.sees("97.000"));
  // The opening 4,000 on top of this total would overflow, so the pot must stop at the largest
  // value.
  raises("an", 1, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(pot(), "9.223.372.036.854.775.807");
}

TEST_F(PotGames, XiToSweepsEachStreetAndChangesItsRequestsWithTheFifthCard) {
  joinAndStart(GameId::XiTo, {0, 1});
  turn("me", 1);
  player.advance(2);
  raiseBy("2000");
  bets("me", 2000);
  turn("an", 0);
  follows("an", 2000);
  // The two bets of 2,000 still lie at their seats, and the plate shows the opening bets alone.
  EXPECT_EQ(pot(), "4.000");
  EXPECT_THAT(player.texts(), testing::Contains("2.000").Times(2));

  turn("an", 1);
  bets("an", 500);
  // The new street has swept in 2,000 from each of us. The 500 just bet is not in it yet.
  EXPECT_EQ(pot(), "8.000");
  turn("me", 0);
  EXPECT_THAT(choices(), ElementsAre("Bỏ", "Theo"));
  player.tap("Theo");

  // These make five cards with the two dealt. From here a bet goes out as Raise, and a follow as
  // Raise with 0 instead of Follow.
  for (const int card : {2, 3, 4}) gets("me", card);
  turn("me", 1);
  raiseBy("3000");
  raises("an", 6000, 9000);
  turn("me", 0);
  player.tap("Theo");
  EXPECT_THAT(server.takeRequests(),
              ElementsAre(IsRequest(Command::Bet, amount(2000)), IsRequest(Command::Follow),
                          IsRequest(Command::Raise, amount(3000)), IsRequest(Command::Raise, amount(0))));
}

TEST_F(PotGames, AnAmountBeyondTheMoneyLeftAsksWhetherToGoAllIn) {
  const struct {
    GameId game;
    std::int64_t alreadyBet;
    const char* typed;
    bool asks;
    Command request;
    std::int64_t sent;
  } cases[] = {{GameId::Lieng, 0, "49000", false, Command::RaiseLieng, 49'000},
               {GameId::Lieng, 0, "49001", true, Command::RaiseLieng, 49'000},
               {GameId::XiTo, 0, "49000", true, Command::Bet, 49'000},
               {GameId::XiTo, 60'000, "5", true, Command::Bet, 0}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.typed);
    joinAndStart(row.game);
    bets("me", row.alreadyBet);
    turn("me", 1);
    player.advance(4);
    raiseBy(row.typed);
    ASSERT_EQ(player.sees(AllInQuestion), row.asks);
    if (row.asks) player.tap("Đồng ý");
    EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(row.request, amount(row.sent))));
  }
}

TEST_F(PotGames, ARaiseThatTakesTheLastChipSoundsDifferent) {
  joinAndStart(GameId::Lieng);
  raises("an", 48'999, 48'999);
  EXPECT_FALSE(player.heard(sound::Declare));
  // The chips that count are mine: a level of 48,999 leaves me one and 49,000 none, while binh,
  // who raises, still has more.
  raises("binh", 49'000, 97'999);
  EXPECT_TRUE(player.heard(sound::Declare));
}

TEST_F(PotGames, ChipsSoundForEveryBetButTheOpeningOnesOfXiToAndAFoldFalls) {
  const struct {
    GameId game;
    Sound dealt;
    bool openingHeard;
  } games[] = {{GameId::Lieng, sound::DealShortHand, true}, {GameId::XiTo, sound::ShuffleAndDeal, false}};
  for (const auto& [game, dealt, openingHeard] : games) {
    SCOPED_TRACE(static_cast<int>(game));
    // Does the steps of startHand itself, since the sound of the deal has to be checked before the
    // opening bets.
    joinTable(game);
    reportReady({"an", "binh", "chi"});
    deal(withCards({0, 13}).i64(50'000));
    EXPECT_TRUE(player.heard(dealt));
    for (const char* nick : {"me", "an", "binh", "chi"}) bets(nick, 1000);
    EXPECT_EQ(player.heard(sound::Bet), openingHeard);
    player.advance(3);

    bets("an", 500);
    EXPECT_TRUE(player.heard(sound::Bet));
    follows("binh", 500);
    EXPECT_TRUE(player.heard(sound::Bet));
    raises("chi", 2000, 2000);
    EXPECT_TRUE(player.heard(sound::Bet));
    folds("an");
    EXPECT_TRUE(player.heard(sound::Fold));
    finishGame({{"chi", ResultCode::Nhat, 5000}});
    EXPECT_TRUE(player.heard(sound::ChipsClink));
  }
}

TEST_F(PotGames, ARaiseBeyondThirtyTwoBitsIsSentAsTyped) {
  joinTable(GameId::Lieng);
  deal(withCards({0, 1, 2}).i64(9'000'000'000));
  turn("me", 1);
  // Above 4,294,967,295, the most that 32 bits hold, but within my 9,000,000,000, so no all-in
  // question comes between.
  raiseBy("5000000000");
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(Command::RaiseLieng, amount(5'000'000'000))));
}

TEST_F(PotGames, AQuestionDoesNotOutliveItsHandOrItsTurn) {
  // Each ending meets both dialogs: the one for the amount, left open by a tap on "Tố", and the
  // all-in question, which 999,999 brings up.
  const std::function<void()> endings[] = {[&] {
                                             finishGame({{"an", ResultCode::Nhat, 3000}});
                                           },
                                           [&] {
                                             deal(withCards({5, 6, 7}).i64(50'000));
                                           },
                                           [&] { send(SubCommand::StartAsViewer); }};
  joinTable(GameId::Lieng);
  for (const bool allIn : {false, true}) {
    for (const auto& end : endings) {
      startHand();
      turn("me", 1);
      allIn ? raiseBy("999999") : player.tap("Tố");
      ASSERT_TRUE(player.sees("Đồng ý"));
      end();
      player.advance(2);
      EXPECT_FALSE(player.sees("Đồng ý"));
      // It is not enough that the dialog is gone: the table must be the current screen again and
      // take taps.
      EXPECT_EQ(controller().current.get(), &table());
      EXPECT_FALSE(table().controlDisabled);
    }
  }

  startHand();
  turn("me", 1);
  raiseBy("999999");
  // The turn passes on while the question is open, so agreeing to it now must send nothing.
  turn("an", 1);
  player.tap("Đồng ý");
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(PotGames, AFoldLeavesEveryCardFaceDown) {
  joinAndStart(GameId::XiTo, {0, 1});
  gets("an", 10);
  player.advance(1);
  gets("an", 11);
  folds("an");  // while the second card is turning
  player.advance(2);
  // A second fold by the same player must not turn anything up again.
  folds("an");
  EXPECT_TRUE(player.sees("Úp bài"));
  player.advance(2);
  EXPECT_THAT(faceUpCards(), ElementsAre(0, 1));
}

TEST_F(PotGames, TheRevealFollowsTheResultAndTheCardsStayHalfAMinute) {
  joinAndStart(GameId::Lieng);
  announceHand("an", {9, 8, 7});
  finishGame({{"an", ResultCode::Nhat, 3000}, {"me", ResultCode::Bet, -1000}});
  send(Command::SetTableMoney, Payload().i8(0).i32(2000));
  EXPECT_THAT(choices(), ElementsAre("Xin chờ ..."));

  EXPECT_EQ(pot(), "");
  // My three cards and the three announced for an. The pot() call above has given them the time to
  // turn.
  EXPECT_THAT(faceUpCards(), UnorderedElementsAre(0, 13, 26, 7, 8, 9));
  // The change of 3,000 is added to the 100,000 that an had before the opening bet, not to the
  // 99,000 after it.
  EXPECT_TRUE(player.sees("103.000") && player.sees("Tiếp tục"));
  player.advance(30);
  EXPECT_THAT(faceUpCards(), IsEmpty());
  player.tap("Tiếp tục");
  EXPECT_THAT(choices(), ElementsAre("Bắt đầu"));
}

TEST_F(PotGames, TheOpeningBetsAreCompleteWithoutAPlayerWhoLeftAndAKickEndsTheHand) {
  joinTable(GameId::Lieng);
  reportReady({"an", "binh"});
  deal(withCards({0, 1, 2}).i64(50'000));
  // He leaves after the deal but before betting. If his bet were still awaited, the pot would not
  // show the 2,000 of the other two.
  depart("binh");
  bets("me", 1000);
  bets("an", 1000);
  EXPECT_EQ(pot(), "2.000");

  finishGame({{"an", ResultCode::Nhat, 1000}});
  kick();
  EXPECT_EQ(pot(), "");
  EXPECT_FALSE(player.sees("Tiếp tục"));
}

}  // namespace
