/*
 * Checks the Phom table by sending server messages and playing the own seat by taps and drags. A
 * turn runs from a draw or an eaten card to a throw, and later from chosen melds through the
 * server's check to a confirmation with the cards to send. The tests compare hands, selection,
 * positions and notices with the messages received, and the recorded requests with what the player
 * did. Several of them let a message arrive in mid-drag, after a refusal or after the result,
 * where older state must not leak through.
 */
#include "tests/support/TableTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Melds = std::vector<CardBytes>;

Payload withMelds(const Melds& melds, Payload before = {}) {
  // The number of melds goes first, after whatever fields the caller has already put into before.
  before.i8(std::ssize(melds));
  for (const CardBytes& meld : melds) before = withCards(meld, before);
  return before;
}

class Phom : public TableTest {
 protected:
  /// Ace to nine of spades; the own row then starts at x 146.
  void startGame(const CardBytes& hand = {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
    // A test that has already joined a table keeps it.
    if (!controller().tableLayer) joinTable(GameId::Phom);
    reportReady({"an", "binh", "chi"});
    deal(withCards(hand));
    player.advance(2);
  }

  void event(support::Kind kind, const Payload& fields) {
    send(kind, fields);
    // Time passes after each message, so that moving cards have reached their places before a test
    // looks at them.
    player.advance(0.7F);
  }
  void throws(const std::string& nick, int card) { event(Command::FireCard, Payload().i8(card).text(nick)); }
  void timeToLayDown() {
    // The second turn follows without a throw in between, and the tests that lay down melds begin
    // from this state.
    giveTurnTo("me");
    giveTurnTo("me");
  }

  static Cards* card(int byte) { return table().cardPool.find(byte); }
  static CardBytes bytes(const CardList& cards) { return table().cardPool.bytesOf(cards); }
  static CardBytes hand() { return bytes(seatOf("me").handCards); }
  static CardBytes selected() { return bytes(selectedCards(seatOf("me").handCards)); }
  void tapCards(const CardBytes& cards) {
    for (const int byte : cards) player.tap(touchPointOf(card(byte)));
  }
  void expectNotice(std::string_view text) {
    ASSERT_TRUE(player.waitsFor(text));
    player.advance(0.5F);
    // The notice is closed again, so that it does not stand in the way of the next tap.
    player.back();
    player.advance(0.5F);
  }
};

TEST_F(Phom, ATurnIsADrawAndThenOneThrow) {
  startGame();
  giveTurnTo("me");
  player.tap("Rút bài");
  event(Command::DrawCard, Payload().i8(20).text("me"));
  // The drawn card stays hidden until the server sends the new order of the hand. Ten cards then
  // start at x 119 instead of 146, and 20 comes first.
  EXPECT_FALSE(card(20)->visible());
  event(SubCommand::ArrangeCards, withCards({20, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(card(20)->position(), Point(119, 64));

  player.tap("Đánh");
  expectNotice("Vui lòng chọn quân bài.");
  // Two cards are tapped, but the one request names only 20, the card tapped last.
  tapCards({3, 20});
  player.tap("Đánh");
  EXPECT_THAT(server.takeRequests(),
              ElementsAre(IsRequest(Command::DrawCard), IsRequest(Command::FireCard, Payload().i16(TableId).i8(20))));

  throws("me", 20);
  EXPECT_EQ(card(20)->position(), Point(366, 150));
  EXPECT_TRUE(player.sees("Xin chờ ..."));
}

TEST_F(Phom, TenCardsThrowAtOnceButNeverTwoAtATime) {
  startGame({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  giveTurnTo("me");
  // The proposed meld raises three cards, which is too many for a throw.
  event(SubCommand::ExtraHaPhom, withMelds({{0, 1, 2}}, Payload().flag(false)));
  player.tap("Đánh");
  expectNotice("Bạn chỉ được chọn 1 quân bài để đánh.");

  // The hand now has three cards, short of the ten that a throw needs, so the notice asks for a
  // draw first.
  event(SubCommand::ArrangeCards, withCards({0, 1, 2}));
  tapCards({0});
  player.tap("Đánh");
  expectNotice("Bạn chưa rút bài.");
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(Phom, AnOfferedCardIsEatenAndTheThrownRowsAreEvenedOut) {
  startGame();
  throws("binh", 30);
  throws("chi", 13);
  // The message gives a count of 2 and then the cards 1 and 2, which are found raised once the
  // turn comes.
  send(SubCommand::CheckEatPhom, Payload().i32(2).i8(1).i8(2));
  giveTurnTo("me");
  EXPECT_THAT(selected(), ElementsAre(1, 2));
  player.tap("Ăn bài");
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(Command::EatCard)));

  event(Command::EatCard, Payload().i8(13).text("me").text("chi"));
  // Eating took a card from the row of chi, and 30 moves there from the row of binh to fill it.
  event(Command::BalanceCard, Payload().i8(30).text("binh").text("chi"));
  EXPECT_TRUE(card(13)->eaten() && selected().empty() && player.sees("Đánh"));
  // The eaten card takes the tenth place of the hand: 119 + 9 * 55 = 614.
  EXPECT_EQ(card(13)->position(), Point(614, 64));
  EXPECT_EQ(card(30)->position(), Point(80, 222));

  throws("me", 8);
  giveTurnTo("an");
  giveTurnTo("me");
  EXPECT_FALSE(player.sees("Ăn bài")) << "an offer is good for one turn";
}

TEST_F(Phom, ADragPutsACardAfterAnotherAndToTheLeftAlsoSelectsIt) {
  startGame();
  // The card goes behind the one it is dropped on, so 1 ends up after 4.
  player.drag(touchPointOf(card(1)), touchPointOf(card(4)));
  player.advance(1);
  EXPECT_THAT(hand(), ElementsAre(0, 2, 3, 4, 1, 5, 6, 7, 8));
  EXPECT_THAT(selected(), IsEmpty());

  player.drag(touchPointOf(card(7)), touchPointOf(card(0)));
  player.advance(1);
  EXPECT_THAT(hand(), ElementsAre(0, 7, 2, 3, 4, 1, 5, 6, 8));
  EXPECT_THAT(selected(), ElementsAre(7));
}

TEST_F(Phom, ADragThatIsOvertakenLeavesNoPhantomCard) {
  startGame();
  player.press(touchPointOf(card(3)));
  player.moveTo({500, 300});
  // The server throws the very card that is being dragged. Moving and releasing must not put it
  // back into the hand or pull it off the table.
  throws("me", 3);
  player.moveTo(touchPointOf(card(6)));
  player.release();
  EXPECT_THAT(hand(), ElementsAre(0, 1, 2, 4, 5, 6, 7, 8));
  EXPECT_EQ(card(3)->position(), Point(366, 150));

  const Point place = card(0)->position();
  player.press(touchPointOf(card(0)));
  player.moveTo({500, 300});
  // A result in mid-drag sends the held card back to where it was.
  finishGame({{"an", ResultCode::Nhat, 1}});
  player.release();
  player.advance(1);
  EXPECT_EQ(card(0)->position(), place);
}

TEST_F(Phom, ChosenMeldsAreCheckedAndConfirmedWithTheCardsToSend) {
  startGame();
  // The meld of an must lie on the table first, as the cards 7 and 8 are attached to it later.
  event(Command::DropPhom, withMelds({{9, 10, 11}}, Payload().i8(1).text("an")));
  timeToLayDown();
  tapCards({0, 1, 2, 3, 4, 5});
  player.tap("Hạ bài");
  // The reply accepts both melds and proposes 8 to send. The tap then adds 7 to it.
  event(SubCommand::CheckPhomTay, withCards({8}, withMelds({{0, 1, 2}, {3, 4, 5}}, Payload().flag(true))));
  tapCards({7});
  player.tap("Gửi bài");
  EXPECT_THAT(server.takeRequests(),
              ElementsAre(IsRequest(SubCommand::CheckPhomTay, withCards({0, 1, 2, 3, 4, 5})),
                          IsRequest(SubCommand::HaPhomTay,
                                    withCards({3, 4, 5}, withCards({0, 1, 2}, Payload().i8(2).i8(2))).i8(7).i8(8))));

  event(Command::DropPhom, withMelds({{0, 1, 2}, {3, 4, 5}}, Payload().i8(1).text("me")));
  event(Command::AttachCard, withCards({7, 8}, Payload().text("me").text("an")));
  // Of nine cards, six went into melds and two to an, which leaves 6.
  EXPECT_THAT(hand(), ElementsAre(6));
  EXPECT_THAT(bytes(seatOf("me").eatenCards), ElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_EQ(card(8)->position(), Point(688, 136));
}

TEST_F(Phom, AnEarlierCheckIsNotConfirmedAfterAnotherSelection) {
  startGame();
  timeToLayDown();
  event(SubCommand::CheckPhomTay, withCards({8}, withMelds({{0, 1, 2}}, Payload().flag(true))));
  // The server refuses after its check had passed. Changing the selection must then discard the
  // checked melds, so the button sends DropPhom and not a confirmation of 0, 1, 2.
  event(Command::DropPhom, Payload().i8(0));
  expectNotice("Không thể hạ");
  tapCards({8});
  player.tap("Hạ bài");

  event(SubCommand::CheckPhomTay, Payload().flag(false));
  expectNotice("Không thể hạ");
  // There are no melds here, only a card to send, so the confirmation reads 0 melds, 1 card, 7.
  event(SubCommand::ExtraHaPhom, withCards({7}, withMelds({}, Payload().flag(true))));
  giveTurnTo("me");
  player.tap("Gửi bài");
  EXPECT_THAT(server.takeRequests(),
              ElementsAre(IsRequest(Command::DropPhom), IsRequest(SubCommand::HaPhomTay, Payload().i8(0).i8(1).i8(7))));
}

TEST_F(Phom, ARefusedDrawOrEatCanBeTriedAgain) {
  startGame();
  send(SubCommand::CheckEatPhom, Payload().i32(2).i8(1).i8(2));
  giveTurnTo("me");
  // A byte of -1 is a refusal. It brings up a notice and must leave both buttons working for
  // another try.
  event(Command::DrawCard, Payload().i8(-1));
  expectNotice("Không thể rút");
  event(Command::EatCard, Payload().i8(-1));
  expectNotice("Không thể ăn");
  player.tap("Ăn bài");
  player.tap("Rút bài");
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(Command::EatCard), IsRequest(Command::DrawCard)));
}

TEST_F(Phom, CardsLaidDownStillCountTowardsTheTenOfAThrow) {
  startGame({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  // Three cards are laid down and one is sent to an, which leaves six in the hand. With those four
  // it still makes ten, so the throw goes out without a draw.
  event(Command::DropPhom, withMelds({{0, 1, 2}}, Payload().i8(1).text("me")));
  event(Command::AttachCard, withCards({3}, Payload().text("me").text("an")));
  giveTurnTo("me");
  tapCards({9});
  player.tap("Đánh");
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(Command::FireCard, Payload().i16(TableId).i8(9))));
}

TEST_F(Phom, AnUIsAnnouncedOverMeldsThatStayOnTheTable) {
  startGame({0});
  event(Command::DropPhom, withMelds({{9, 10, 11}}, Payload().i8(1).text("an")));
  event(Command::InfoU, Payload().i8(1).text("an"));
  EXPECT_TRUE(player.seesPicture(picture::BadgeU));
  EXPECT_THAT(faceUpCards(), ElementsAre(0, 9, 10, 11));
}

TEST_F(Phom, AnyNumberOfProposedMeldsIsEchoed) {
  startGame();
  // The same meld twelve times shows that the echo neither merges equal melds nor cuts the list
  // short.
  const Melds melds(12, {1, 2, 3});
  send(SubCommand::CheckPhom, withMelds(melds));
  EXPECT_THAT(server.takeRequests(),
              ElementsAre(IsRequest(Command::ArrayPhom, withMelds(melds, Payload().i16(TableId)))));
}

TEST_F(Phom, StrangersAndBytesThatAreNoCardsChangeNothing) {
  // Byte 99 is no card, so the hand is just 0 and 1. Each message after it names an unknown player
  // or an invalid card and must leave the table as it is.
  startGame({0, 99, 1});
  throws("stranger", 20);
  throws("an", 77);
  event(Command::DrawCard, Payload().i8(21).text("stranger"));
  event(Command::EatCard, Payload().i8(22).text("me").text("stranger"));
  event(Command::BalanceCard, Payload().i8(23).text("stranger").text("an"));
  event(Command::AttachCard, withCards({24}, Payload().text("stranger").text("an")));
  event(Command::DropPhom, withMelds({{25, 26, 27}}, Payload().i8(1).text("stranger")));
  EXPECT_THAT(faceUpCards(), ElementsAre(0, 1));

  // Earlier sounds are dropped, so the one heard next belongs to the draw of an.
  player.takeSounds();
  event(Command::DrawCard, Payload().i8(-9).text("an"));
  EXPECT_TRUE(player.heard(sound::DrawCard)) << "another player's draw does not use its byte";
}

TEST_F(Phom, AResultShowsHandsAndMeldsAndLateMessagesLeaveContinueAlone) {
  startGame({0, 1});
  throws("an", 20);
  event(Command::DropPhom, withMelds({{9, 10, 11}}, Payload().i8(1).text("an")));
  event(Command::InfoMom, Payload().text("chi"));
  EXPECT_TRUE(player.seesPicture(picture::BadgeMom));
  announceHand("chi", {30, 31});
  finishGame({{"an", ResultCode::Nhat, 900}, {"me", ResultCode::Nhi, -900}});

  // Messages that arrive after the result may still raise a notice, but the button to continue has
  // to survive them.
  giveTurnTo("an");
  event(Command::DropPhom, Payload().i8(0));
  expectNotice("Không thể hạ");
  // The hand of chi is open because it was announced. The thrown 20 is no longer among the face-up
  // cards.
  EXPECT_THAT(faceUpCards(), ElementsAre(0, 1, 9, 10, 11, 30, 31));
  player.advance(10);
  EXPECT_FALSE(player.seesPicture(picture::BadgeMom));
  player.tap("Tiếp tục");
  EXPECT_TRUE(player.sees("Bắt đầu"));
}

TEST_F(Phom, EachMoveSoundsItsKind) {
  joinTable(GameId::Phom);
  reportReady({"an", "binh", "chi"});
  deal(withCards({0, 1, 2, 3, 4, 5, 6, 7, 8}));
  // No time passes between the deal and this check, unlike in startGame, which advances by 2.
  EXPECT_TRUE(player.heard(sound::DealTen));

  // The card must lie on the table before the first move below can eat it.
  throws("an", 30);
  EXPECT_TRUE(player.heard(sound::CardSlap));
  const struct {
    support::Kind kind;
    Payload fields;
    Sound sound;
  } moves[] = {{Command::EatCard, Payload().i8(30).text("me").text("an"), sound::ChipsClink},
               {Command::DrawCard, Payload().i8(20).text("binh"), sound::DrawCard},
               {Command::DropPhom, withMelds({{0, 1, 2}}, Payload().i8(1).text("me")), sound::LayDownMelds}};
  for (const auto& [kind, fields, sound] : moves) {
    event(kind, fields);
    EXPECT_TRUE(player.heard(sound)) << sound.name;
  }
  finishGame({{"an", ResultCode::Nhat, 900}});
  EXPECT_TRUE(player.heard(sound::ChipsClink));
}

}  // namespace
