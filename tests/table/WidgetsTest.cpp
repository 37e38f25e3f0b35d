/*
 * Checks the table's visible parts one at a time: card sprites, the pools that own the mapping
 * from bytes to cards, money plates, win and loss figures, and the seats. Most tests start an
 * animation, advance the clock to a chosen moment and look at the state there, then go past the
 * end to see what remains. Others run a table of inputs against expected texts, widths or
 * pictures. Where one widget is reused through a table, each row starts from the value the
 * previous row left.
 */
#include "table/widgets/MoneyFinishLayer.h"
#include "table/widgets/MoneyXiToLayer.h"
#include "tests/support/TableTest.h"

namespace {

using testing::ElementsAre;

class CardSprite : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    card = controller().add(make<Cards>(Card{Card::Jack, Card::Hearts})).at({100, 100});
  }

  // value() throws if the picture is not on screen, which fails the test instead of reading an
  // empty result.
  Rect where(Picture picture) const { return player.findPicture(picture).value().where; }

  Cards* card = nullptr;
};

TEST_F(CardSprite, ATurnChangesTheSideHalfWayAndIgnoresASecondFlip) {
  card->flip();
  player.advance(0.25F);
  EXPECT_FALSE(card->faceUp());
  player.advance(0.15F);
  EXPECT_TRUE(player.seesPicture(picture::RedJack));
  // The turn is past its side change but not over. Were this flip obeyed, the card would end face
  // down after the next second.
  card->flip();
  player.advance(1);

  EXPECT_TRUE(card->faceUp() && !card->flipping());
  EXPECT_EQ(where(picture::CardFace), Rect(100, 100, 67, 87));
}

TEST_F(CardSprite, ACardToldToLieFaceDownDoesSoAtAnyMomentOfATurn) {
  // The side changes between 0.25 and 0.4 seconds, so 0.1 interrupts the turn before that and 0.4
  // after it, with 0.7 later still. Each pass leaves the card face down, which is where the next
  // one starts.
  for (const float seconds : {0.1F, 0.4F, 0.7F}) {
    card->turnFaceUp();
    player.advance(seconds);
    card->turnFaceDown();
    player.advance(1.3F);
    EXPECT_FALSE(card->faceUp() || card->flipping()) << seconds;
  }
}

TEST_F(CardSprite, BothSidesRiseTogether) {
  card->flip();
  // A touch lifts the card by 20, from 100 to 120, even in the middle of a turn. The second touch
  // lowers it, and the back must then lie at 100 again.
  card->onTouch();
  player.advance(1);
  EXPECT_EQ(where(picture::CardFace).y, 120);
  card->onTouch();
  card->flip();
  player.advance(1);
  EXPECT_EQ(where(picture::CardBack).y, 100);
}

TEST_F(CardSprite, ANewMoveReplacesAWaitingOneAndLeavesTheTurnAlone) {
  card->turnFaceUp();
  card->moveTo({0, 0}, 0.1F, 1);
  // The first move is still waiting out its delay of one second. If it were not cancelled, it
  // would carry the card to the origin after this one had finished.
  card->moveTo({300, 200}, 0.2F);
  player.advance(2);
  EXPECT_EQ(where(picture::CardFace), Rect(300, 200, 67, 87));
}

TEST_F(CardSprite, AResetEndsAnyMoveAndTurn) {
  card->moveTo({0, 0}, 0.1F, 1);
  card->flip();
  card->onTouch();
  player.advance(0.2F);
  // At this moment the move is waiting, the turn is under way and the card has been touched. Two
  // seconds later none of them may have taken effect: the card lies face down at its first place.
  card->reset();
  player.advance(2);
  EXPECT_EQ(where(picture::CardBack), Rect(100, 100, 67, 87));
}

using Pool = ClientTest;

TEST_F(Pool, OnlyCardBytesReachASprite) {
  const CardPool plain(controller(), CardOrder::Plain);
  const CardPool tienLen(controller(), CardOrder::TienLen);
  // The bytes are signed, so the list includes both ends of the range as well as the neighbours of
  // 0 and 51.
  const CardBytes received{-1, 0, 51, 52, 53, 127, -128};

  // In plain order 52 is accepted too and yields the card whose own byte is 26; in the other order
  // it is dropped. The result keeps the order of the input.
  EXPECT_THAT(plain.bytesOf(plain.findAll(received)), ElementsAre(0, 51, 26));
  EXPECT_THAT(tienLen.bytesOf(tienLen.findAll(received)), ElementsAre(0, 51));
  EXPECT_EQ(tienLen.find(0)->card, (Card{2, Card::Spades}));
}

TEST_F(Pool, EveryCardShowsItsOwnRankAndSuit) {
  const CardPool pool(controller(), CardOrder::Plain);
  for (Cards* card : pool.all()) {
    card->layAt({30 + 55 * card->card.rank, 30 + 110 * card->card.suit}, card->card.rank, 0);
    card->turnFaceUp();
  }
  player.advance(1);
  player.screenshot("table-cards");

  EXPECT_EQ(player.countPictures(picture::SmallClub), 13);
  // Jack, queen and king carry no big suit sign, which leaves 13 - 3 = 10 hearts.
  EXPECT_EQ(player.countPictures(picture::BigHeart), 10);
  EXPECT_EQ(player.countPictures(picture::BlackQueen), 2);
  // Two red suits of 13 ranks each.
  EXPECT_EQ(player.countPictures(picture::RedRanksSheet), 26);
  const auto* king = dynamic_cast<Sprite*>(player.findPicture(picture::RedRanksSheet)->node);
  // The ranks lie side by side on the sheet, so the king, as the thirteenth, starts twelve widths
  // in.
  EXPECT_EQ(king->rect().x, 12 * king->rect().width);
}

using Plates = ClientTest;
using Icon = MoneyXiToLayer::Icon;

TEST_F(Plates, ARiseOfTenIsCountedAndAnythingElseShowsAtOnce) {
  const struct {
    std::int64_t amount;
    std::string atOnce;
    std::string atLast;
  } steps[] = {{500, "0", "500"}, {400, "400", "400"}, {409, "409", "409"}, {428, "409", "428"}, {-5, "0", "0"}};
  const auto plate = controller().add(make<MoneyXiToLayer>()).at({400, 240});
  for (const auto& [amount, atOnce, atLast] : steps) {
    plate->setTextMoney(amount, Icon::FirstChip);
    EXPECT_EQ(plate->text(), atOnce);
    player.advance(1.5F);
    EXPECT_EQ(plate->text(), atLast);
  }
}

TEST_F(Plates, TheChipAndTheAmountAreCentredTogether) {
  const auto plate = controller().add(make<MoneyXiToLayer>()).at({400, 240});
  plate->setTextMoney(1'234'567, Icon::Pot);
  player.advance(1);
  // The icon's left edge and the amount's right edge must be equally far from the plate's position
  // at x = 400.
  EXPECT_NEAR(player.findPicture(picture::Pot)->where.x, 400 - plate->groupWidth() / 2, 0.1);
  EXPECT_NEAR(player.findText("1.234.567")->where.right(), 400 + plate->groupWidth() / 2, 0.1);
}

TEST_F(Plates, ANewAmountCancelsTheFade) {
  const auto plate = controller().add(make<MoneyXiToLayer>()).at({400, 240});
  plate->setTextMoney(5, Icon::FirstChip);
  plate->startFadeoutLayer();
  player.advance(3);
  plate->setTextMoney(7, Icon::SecondChip);
  // Six seconds after the fade began the plate must still be there, although an undisturbed fade
  // is over within 4.1 seconds, as the end of this test shows.
  player.advance(3);
  EXPECT_TRUE(player.sees("7"));

  plate->startFadeoutLayer();
  player.advance(4.1F);
  EXPECT_FALSE(player.sees("7"));
}

TEST_F(Plates, AFigureTakesItsLookFromItsSign) {
  const struct {
    bool win;
    std::int64_t amount;
    int width;
    Picture sign;
  } cases[] = {{false, 0, 25, picture::LoseMinus},
               {true, 0, 35, picture::WinPlus},
               {true, -1234, 70, picture::LoseMinus},
               {false, 1234, 80, picture::WinPlus},
               {false, std::numeric_limits<std::int64_t>::min(), 295, picture::LoseMinus}};
  for (const auto& [win, amount, width, sign] : cases) {
    const auto figure = controller().add(make<MoneyFinishLayer>(win, amount));
    EXPECT_EQ(figure->figureWidth(), width) << amount;
    EXPECT_TRUE(player.seesPicture(sign)) << amount;
    // The figure has to go before the next row, or its sign could satisfy that row's picture
    // check.
    figure->removeFromParent();
  }
}

class Seat : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    joinTable(GameId::Phom, {.players = {{"me", 0}, {"an", 1, 30}}});
  }
};

TEST_F(Seat, ABalanceCountsToItsNewValueAndStopsAtZero) {
  // The argument is a change, not a new balance: 30 + 9 = 39. So small a rise shows without
  // counting.
  seatOf("an").showMoney(9);
  EXPECT_TRUE(player.sees("39"));

  seatOf("an").showMoney(1005);
  EXPECT_TRUE(player.sees("39"));
  // The count from 39 to 39 + 1005 = 1044 must pass through 39 + 500 on its way.
  EXPECT_TRUE(player.waitsFor("539", 0.6F));
  player.advance(1);
  EXPECT_TRUE(player.sees("1.044"));

  seatOf("an").showMoney(std::numeric_limits<std::int64_t>::min());
  player.advance(1);
  EXPECT_TRUE(player.sees("0"));
  EXPECT_EQ(seatOf("an").money, 0);
}

TEST_F(Seat, TheServersBalanceIsRedrawnOnTheOwnSeat) {
  send(Command::OwnMoney, Payload().i64(777'000));
  EXPECT_TRUE(player.sees("777.000"));

  // A balance for another nick must leave the player's own untouched.
  send(Command::UpdateMoney, Payload().text("an").i64(1));
  EXPECT_EQ(controller().ownInfo().money, 777'000);
  send(Command::UpdateMoney, Payload().text("me").i64(888'000));
  EXPECT_EQ(controller().ownInfo().money, 888'000);
}

TEST_F(Seat, TheTimerFillsInItsTimeAndStaysHalfAsLongAgain) {
  UserChart& an = seatOf("an");
  an.turnSeconds = 4.4F;
  an.startTimeCount();
  player.advance(3);
  // Starts the time afresh; otherwise five seconds would have passed at the check below.
  an.startTimeCount();
  player.advance(2);
  // Two seconds are half of 4, so the 4.4 seconds count as 4 whole ones. The timer then stays for
  // 4 * 1.5 = 6 seconds: shown at 5.9 and gone at 6.1.
  EXPECT_NEAR(player.find<engine::ProgressRing>()->percent(), 50, 1);
  player.advance(3.9F);
  EXPECT_TRUE(an.isTimerShown());
  player.advance(0.2F);
  EXPECT_FALSE(an.isTimerShown());

  an.startTimeCount();
  // A turn of no length must also take away the timer that is already showing.
  an.turnSeconds = 0;
  an.startTimeCount();
  EXPECT_FALSE(an.isTimerShown());
}

TEST_F(Seat, ANewBadgeReplacesTheLastAndOnlyASamBadgeStays) {
  send(SubCommand::ExtraGamePlay155, Payload().text("an"));
  player.advance(2);
  send(SubCommand::ExtraGamePlay158, Payload().text("an"));
  player.advance(3);
  // The second badge is three seconds old here and lives less than four. A timer left over from
  // the first badge, two seconds older, would have removed it before this check.
  EXPECT_TRUE(player.seesPicture(picture::BadgeCrown));
  EXPECT_FALSE(player.seesPicture(picture::BadgeStarburst));
  player.advance(1);
  EXPECT_FALSE(player.seesPicture(picture::BadgeCrown));

  table().onExtraGamePlay(SeatEvent::BaoSam, "an");
  player.advance(10);
  EXPECT_TRUE(player.seesPicture(picture::BadgeBaoSam));
}

}  // namespace
