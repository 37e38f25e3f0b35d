/*
 * Drives the three-card tables from both sides: a test sends server commands as payloads, taps and
 * drags as the player, and then checks the face-up cards, labels, sounds and recorded requests. A
 * game needs a joined table, then the ready reports, the deal and the hands, in that order. The
 * helpers startGame and turns let time pass after sending, while dealTo and result leave that to
 * the test, so a test can step in before an animation has ended.
 */
#include "tests/games/betting/BettingTest.h"

namespace {

using support::confirmAmount;
using testing::ElementsAre;
using testing::IsEmpty;

class ThreeCards : public TableTest {
 protected:
  void dealTo(const std::string& nick, const CardBytes& cards) {
    send(Command::AllCards, withCards(cards, Payload().text(nick)));
  }

  /// I hold 0, 14 and 28 in that order, and an holds 3, 4 and 5.
  void startGame() {
    // Neither binh nor chi is dealt cards here. Tests rely on that when they send binh's hand
    // later or expect only the cards of an to be face up.
    reportReady({"me", "binh", "chi"});
    deal();
    dealTo("me", {28, 0, 14});
    dealTo("an", {3, 4, 5});
    player.advance(1);
  }

  void joinAndStart(GameId game = GameId::BaCay) {
    joinTable(game, {.master = "an"});
    startGame();
  }

  // An index of 0 or more names one place in the sorted hand, and -1 turns the whole hand.
  void turns(const std::string& nick, int index) {
    send(Command::OpenCard, Payload().text(nick).i8(index));
    player.advance(1);
  }

  void result(const std::vector<support::Outcome>& outcomes) {
    Payload fields;
    // The number of outcomes has to come first, followed by one block of fields for each player.
    fields.i8(std::ssize(outcomes));
    for (const auto& [nick, code, change] : outcomes) {
      fields.i8(0).text(nick).i8(static_cast<int>(code)).i64(change).i8(1).text("9 nút");
    }
    send(Command::FinishGame, fields);
  }

  // The index counts places in the sorted hand, not in the order of dealing: after dealing 28, 0,
  // 14, ownCard(1) is 14.
  engine::Point ownCard(int index) { return touchPointOf(seatOf("me").handCards.at(index)); }
  static Payload atTable() { return Payload().i16(TableId); }
};

TEST_F(ThreeCards, EachTurnIsReportedByItsPlaceInTheSortedHandAndTheLastAsAllOpen) {
  joinAndStart();
  EXPECT_THAT(faceUpCards(), IsEmpty());

  player.tap(ownCard(1));
  player.advance(1);
  EXPECT_THAT(faceUpCards(), ElementsAre(14));
  // Tapping an open card again must not report it twice. The drag and the tap of card 0 likewise
  // add up to a single request, and the last card is reported as PlayerFinish without an index.
  player.tap(ownCard(1));
  player.drag(ownCard(0), {100, 400});
  player.advance(1);
  EXPECT_EQ(seatOf("me").handCards[0]->position(), Point(311, 88));
  player.tap(ownCard(0));
  player.tap(ownCard(2));

  EXPECT_THAT(server.takeRequests(),
              ElementsAre(IsRequest(Command::OpenCard, atTable().i8(1)), IsRequest(Command::OpenCard, atTable().i8(0)),
                          IsRequest(Command::PlayerFinish, atTable())));
}

TEST_F(ThreeCards, TheServerTurnsOneCardOrAllAndAnEarlyIndexWaits) {
  joinAndStart();
  turns("an", 1);
  EXPECT_THAT(faceUpCards(), ElementsAre(4));
  turns("an", -1);
  EXPECT_THAT(faceUpCards(), ElementsAre(3, 4, 5));

  // This index arrives before binh has a hand, so it has to be kept. The bytes 99 and -7 are no
  // cards, which leaves 20 and 21, and the waiting index 1 then turns 21. Indexes 7 and 2 lie
  // outside a hand of two and turn nothing.
  turns("binh", 1);
  dealTo("binh", {20, 99, 21, -7});
  turns("binh", 7);
  turns("binh", 2);
  EXPECT_THAT(faceUpCards(), ElementsAre(3, 4, 5, 21));
}

TEST_F(ThreeCards, BaiCaoCentresAShortRowAndSoundsEveryDeal) {
  const struct {
    GameId game;
    // A full row starts at x 311. With two cards BaCay keeps that start, while BaiCao moves it 28
    // to the right.
    float left;
    bool sounds;
  } games[] = {{GameId::BaCay, 311, false}, {GameId::BaiCao, 339, true}};
  for (const auto& [game, left, sounds] : games) {
    joinTable(game);
    deal();
    dealTo("binh", {1, 2});
    player.advance(1);
    EXPECT_EQ(seatOf("binh").handCards[0]->position(), Point(left, 357));
    EXPECT_EQ(player.heard(sound::DealShortHand), sounds);
  }
}

TEST_F(ThreeCards, AStakeIsSentAsTypedAndShowsUntilTheMasterChanges) {
  joinTable(GameId::BaCay, {.master = "an"});
  player.tap("Đặt cược");
  confirmAmount(player, "0");
  ASSERT_TRUE(player.waitsFor("Tiền tố tối thiểu là 1 chip."));
  player.advance(1);
  player.back();
  player.advance(1);

  player.tap("Đặt cược");
  // The amount does not fit into 32 bits, so this also holds the field to i64. The refused 0 left
  // no request behind, or the list would have two entries.
  confirmAmount(player, "99999999999");
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(Command::Stake, atTable().i64(99'999'999'999))));

  send(Command::Stake, Payload().text("chi").i64(7500));
  EXPECT_TRUE(player.waitsFor("7.500"));
  // The master stays the same when binh leaves, so the stake of chi remains. When an leaves and
  // the own player becomes master, the stake and the betting button go and the start button
  // appears.
  depart("binh", "an");
  EXPECT_TRUE(player.sees("7.500"));
  depart("an", "me");
  EXPECT_FALSE(player.sees("7.500") || player.sees("Đặt cược"));
  EXPECT_TRUE(player.sees("Bắt đầu"));
}

TEST_F(ThreeCards, AStakeSoundsChipsAndEachCardThatTheServerTurnsSlaps) {
  joinTable(GameId::BaCay, {.master = "an"});
  player.tap("Đặt cược");
  confirmAmount(player, "500");
  EXPECT_TRUE(player.heard(sound::Stake));

  startGame();
  // Sounds from the stake and the deal are dropped here, so that the slap checked next comes from
  // the turned card.
  player.takeSounds();
  turns("an", 1);
  EXPECT_TRUE(player.heard(sound::CardSlap));
  turns("an", -1);
  EXPECT_TRUE(player.heard(sound::CardSlap));
  result({{"an", ResultCode::Nhat, 500}});
  EXPECT_TRUE(player.heard(sound::ChipsClink));
}

TEST_F(ThreeCards, AResultRevealsTheHandsSettlesAndClearsItselfInTime) {
  joinAndStart();
  announceHand("an", {5, 3, 4});
  result({{"an", ResultCode::Nhat, 2500}, {"me", ResultCode::Bet, -500'000}});
  player.advance(2);

  // Only the hand of an was announced, so the own unopened cards stay face down.
  EXPECT_THAT(faceUpCards(), ElementsAre(3, 4, 5));
  EXPECT_TRUE(player.sees("102.500") && player.sees("Đặt cược"));
  EXPECT_EQ(controller().ownInfo().money, 0);
  EXPECT_TRUE(player.seesPicture(picture::BadgeNhat));
  // The badge is there at 2 after the result and gone at 11. The cards are gone by 41, and the
  // button to continue still works after that.
  player.advance(9);
  EXPECT_FALSE(player.seesPicture(picture::BadgeNhat));
  player.advance(30);
  EXPECT_THAT(faceUpCards(), IsEmpty());

  player.tap("Tiếp tục");
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(Command::Ready, atTable().i8(1))));
}

TEST_F(ThreeCards, NothingOfOneGameReachesTheNext) {
  joinAndStart();
  announceHand("binh", {30, 31, 32});
  // Three things are left pending when the next deal comes: an announced hand for binh, a held
  // card and the turning cards of an. None may touch the new hands, so binh's new cards keep their
  // place and stay face down even after a result.
  player.press(ownCard(0));
  player.moveTo({200, 300});
  send(Command::OpenCard, Payload().text("an").i8(-1));
  deal();  // while an's cards are turning
  dealTo("binh", {0, 3, 4});
  player.advance(1);

  player.moveTo({250, 250});
  player.release();
  EXPECT_EQ(seatOf("binh").handCards[0]->position(), Point(311, 357));
  result({{"an", ResultCode::Nhat, 1}});
  player.advance(1);
  EXPECT_THAT(faceUpCards(), IsEmpty());
}

TEST_F(ThreeCards, AKickInMidDragLeavesNothingToSend) {
  joinAndStart();
  player.press(ownCard(0));
  // The kick comes while a card is held, so the later move, release and result meet a player who
  // is no longer at the table.
  kick();
  player.moveTo({330, 120});
  player.release();
  result({{"me", ResultCode::Nhat, 1}});
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(ThreeCards, ARefusedOpeningOfTheBettingShowsItsText) {
  joinTable(GameId::BaCay);
  send(Command::StartBetting, Payload().i8(0).text("Chưa đủ người"));
  EXPECT_TRUE(player.waitsFor("Chưa đủ người"));
}

}  // namespace
