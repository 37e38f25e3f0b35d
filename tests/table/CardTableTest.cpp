/*
 * Plays the steps that card games share through a game with three small message handlers, from
 * readiness and the deal to turns, payments and the result. sitDown() has to come first, because
 * startGame() and playGame() act on the seats it fills. The tests then send server messages,
 * advance the clock past the timed steps and compare pictures, texts, money figures and requests.
 */
#include "network/wire/MyIO.h"
#include "table/widgets/MoneyFinishLayer.h"
#include "tests/support/TableTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The least that a game adds to the shared steps.
class PlainGame : public CardTable {
 public:
  using CardTable::CardTable;

  void startTableOkNew(Message& message) override {
    const CardList hand = cardPool.findAll(readCardBytes(message));
    resetTable();
    // The cards are given to the seat after resetTable(), so that whatever the reset clears
    // belongs to the game before.
    ownSeat()->handCards = hand;
    beginGame(3);
    showBtWait();
    int place = 0;
    for (Cards* card : hand) {
      // The cards lie 55 apart in the order of the message: a hand of three stands at x 311, 366
      // and 421.
      card->layAt({311 + 55 * place++, 64}, z::Seat, 0.1F);
      card->turnFaceUp();
    }
  }

  void setTurn(Message& message) override { passTurn(MyIO::readString(&message)); }

  void onFinishGame(Message& message) override {
    settleResults(readGameResults(message));
    countResultMoney();
    showResults();
  }
};

class AnyGame : public TableTest {
 protected:
  void sitDown(const std::string& master, const TableRules& rules = {}) {
    askForSeat();
    const auto game = make<PlainGame>(TableSetup{"Bàn7", TableId, 100, 1000}, rules);
    controller().playGame(game);
    int viewSeat = 0;
    // Both seat numbers are the same, so the view is not turned: me 0, an 1, binh 2, chi 3. Each
    // starts with 300, the base of the sums that the tests expect.
    for (const std::string nick : {"me", "an", "binh", "chi"}) {
      game->addUser({nick, nick, 300, viewSeat, viewSeat, -1, 1, false, nick == master});
      ++viewSeat;
    }
    game->onChangeMaster(master);
    player.frame();
  }

  /// Everybody plays but chi.
  void startGame() {
    reportReady({"an", "binh"});
    if (!seatOf("me").master) reportReady({"me"});
    deal(withCards({0, 23, 38}));
  }

  void playGame() {
    startGame();
    // A loss, a win of eight digits and a zero, which still gets a figure. chi sits out and has no
    // result.
    finishGame({{"me", ResultCode::Bet, -500}, {"an", ResultCode::Nhat, 12'345'678}, {"binh", ResultCode::Nhi, 0}});
  }

  std::vector<std::int64_t> figures() const {
    std::vector<std::int64_t> amounts;
    for (const auto* figure : player.all<MoneyFinishLayer>()) amounts.push_back(figure->amount());
    return amounts;
  }
};

TEST_F(AnyGame, TheMasterStartsOnceUntilTheServerAnswers) {
  sitDown("me");
  player.tap("Bắt đầu");
  player.tap("Bắt đầu");
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(Command::StartGame, Payload().i16(TableId))));

  // The 0 is a refusal. It has to free the button again, or the master could not make a second
  // attempt.
  send(Command::StartGame, Payload().i8(0).text("Chưa đủ người"));
  EXPECT_TRUE(player.sees("Chưa đủ người"));
  player.tap("Đóng");
  tick();
  player.tap("Bắt đầu");
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(Command::StartGame)));
}

TEST_F(AnyGame, AGuestTogglesHisReadinessByTheServersWord) {
  sitDown("an");
  player.tap("Sẵn sàng");
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::Ready, Payload().i16(TableId).i8(1)));
  reportReady({"chi", "nobody"});
  EXPECT_TRUE(player.sees("Xin chờ ..."));

  reportReady({"me"});
  // One mark is chi's and one the own; "nobody" has no seat and gets none.
  EXPECT_EQ(player.countPictures(picture::ReadyMark), 2);
  player.tap("K.Sẵn sàng");
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::Ready, Payload().i16(TableId).i8(0)));
  reportReady({"me"}, false);
  EXPECT_TRUE(player.sees("Sẵn sàng"));
}

TEST_F(AnyGame, AWaitingTableLetsTheFramesRestBetweenItsGlows) {
  sitDown("an");
  reportReady({"binh", "chi"});
  player.advance(1);
  // With no timer running on every frame and some time left until the next change, an idle table
  // need not be redrawn all the time.
  EXPECT_FALSE(engine::stage().hasFrameTimer());
  EXPECT_GT(engine::stage().secondsUntilChange(1), 0);
}

TEST_F(AnyGame, TheReadyAndTheMasterPlayAndOneTimerRuns) {
  sitDown("me");
  startGame();
  giveTurnTo("an");
  giveTurnTo("binh");
  player.advance(12);
  player.screenshot("table-turn");

  EXPECT_TRUE(seatOf("chi").waiting);
  EXPECT_EQ(player.countPictures(picture::CardBack), 2);
  EXPECT_EQ(player.countPictures(picture::ReadyMark), 0);
  EXPECT_TRUE(seatOf("binh").isTimerShown());
  EXPECT_FALSE(seatOf("an").isTimerShown());
}

TEST_F(AnyGame, AResultShowsForThoseWhoPlayedAndThenClearsItself) {
  sitDown("me");
  playGame();
  player.advance(1.2F);
  player.screenshot("table-result");

  EXPECT_THAT(figures(), ElementsAre(-500, 12'345'678, 0));
  EXPECT_EQ(player.all<MoneyFinishLayer>()[1]->position(), Point(660, 292));
  for (const Picture shown : {picture::WordBet, picture::BadgeNhat, picture::BadgeNhi, picture::GlowRingSheet}) {
    EXPECT_EQ(player.countPictures(shown), 1) << shown.name;
  }
  // The win brings an to 300 + 12,345,678 = 12,345,978. The own 300 - 500 would be -200 and is
  // held at 0.
  EXPECT_TRUE(player.sees("12.345.978") && player.sees("0"));
  EXPECT_EQ(controller().ownInfo().money, 0);
  EXPECT_FALSE(seatOf("chi").waiting);

  // At 5.7 seconds after the result the figures are gone and the cards still lie there; by 41.7
  // seconds the cards have gone too.
  player.advance(4.5F);
  EXPECT_THAT(figures(), IsEmpty());
  EXPECT_FALSE(player.seesPicture(picture::GlowRingSheet) || player.seesPicture(picture::WordBet));
  EXPECT_THAT(faceUpCards(), ElementsAre(0, 23, 38));
  player.advance(36);
  EXPECT_THAT(faceUpCards(), IsEmpty());
  EXPECT_TRUE(player.sees("Tiếp tục"));
}

TEST_F(AnyGame, ContinueClearsTheResultAndLeadsToTheNextGame) {
  // A master goes straight to the start button. A guest either declares himself ready with the
  // same tap, which costs one request, or is offered the button for it.
  const struct {
    std::string master;
    bool declaresReady;
    std::string offered;
    std::size_t requests;
  } cases[] = {{"me", true, "Bắt đầu", 0}, {"an", true, "Xin chờ ...", 1}, {"an", false, "Sẵn sàng", 0}};
  for (const auto& [master, declaresReady, offered, requests] : cases) {
    SCOPED_TRACE(offered);
    sitDown(master, {.continueDeclaresReady = declaresReady});
    playGame();
    send(Command::SetNewMaster, Payload().text(master));
    player.tap("Tiếp tục");

    EXPECT_TRUE(player.sees(offered));
    EXPECT_EQ(server.takeRequests().size(), requests);
    EXPECT_THAT(figures(), IsEmpty());
    EXPECT_THAT(faceUpCards(), IsEmpty());
  }
}

TEST_F(AnyGame, TheTimersOfAResultDoNotReachIntoTheNextGame) {
  sitDown("me");
  playGame();
  startGame();
  // A result has cleared its cards by 41.7 seconds, so a timer left over from the first game would
  // have taken the new hand by now.
  player.advance(45);
  EXPECT_THAT(faceUpCards(), ElementsAre(0, 23, 38));
}

TEST_F(AnyGame, APaymentSendsChipsFromThePayerToTheEater) {
  sitDown("me");
  startGame();
  send(SubCommand::ExtraEatMoney, Payload().text("an").text("me").i64(200));
  EXPECT_TRUE(player.heard(sound::ChipsClink));
  player.advance(1);
  player.screenshot("table-payment");
  EXPECT_THAT(figures(), ElementsAre(-200, 200));
  EXPECT_NEAR(player.findPicture(picture::RedChip)->where.center().x, 650, 100);
  // From 300 each, a payment of 200 leaves one side with 500 and the other with 100.
  EXPECT_TRUE(player.sees("500") && player.sees("100"));
  player.advance(2.1F);
  EXPECT_THAT(figures(), IsEmpty());

  // chi sits out this game, so a single figure shows and no chip flies.
  send(SubCommand::ExtraEatMoney, Payload().text("an").text("chi").i64(200));
  EXPECT_THAT(figures(), ElementsAre(200));
  EXPECT_FALSE(player.seesPicture(picture::RedChip));
}

TEST_F(AnyGame, TheEndOfAPaymentLeavesALaterResultAlone) {
  sitDown("me");
  startGame();
  send(SubCommand::ExtraEatMoney, Payload().text("an").text("me").i64(200));
  finishGame({{"me", ResultCode::Bet, -250}, {"an", ResultCode::U, 250}});
  // Payment figures are gone by 3.1 seconds, so their clearing is due before this point. It must
  // spare the figures of the result, which have taken their place.
  player.advance(3.5F);
  EXPECT_THAT(figures(), ElementsAre(-250, 250));
}

}  // namespace
