/*
 * Plays a table's social features through a simulated player and server: chat, buzzes, emoticons,
 * the lucky draw and invitations. A test either taps and types and then reads the request that
 * reaches the server, or sends a server message and checks pictures, texts and sounds. Lifetimes
 * and pauses are measured by advancing the player's clock, so the order of sends, advances and
 * checks is part of what is tested.
 */
#include "engine/Clock.h"
#include "engine/Random.h"
#include "table/Emoticons.h"
#include "table/widgets/ChatDialog.h"
#include "tests/support/TableTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TableSocial : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    joinTable();
  }

  void says(const std::string& nick, const std::string& text, Command command = Command::TableChat) {
    send(command, Payload().text(nick).text(text).flag(false));
  }

  // The payload carries id, receiver, sender: the reverse of the argument order here.
  void sendsEmoticon(const std::string& from, const std::string& to, int id) {
    send(SubCommand::Emotion, Payload().i32(id).text(to).text(from));
  }
};

TEST_F(TableSocial, AnOwnLineShowsAtOnceAndAnEmptyOneIsNotSent) {
  player.tap(picture::ChatButton);
  player.advance(0.3F);
  player.pressEnter();
  EXPECT_THAT(server.takeRequests(), IsEmpty());
  EXPECT_FALSE(player.seesPicture(picture::ChatField));

  player.tap(picture::ChatButton);
  player.type("xin chao");
  player.screenshot("table-chat-typing");
  player.pressEnter();

  // The server sends no echo here, so the bubble checked next must come from the client itself.
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::TableChat, Payload().i16(TableId).text("xin chao")));
  EXPECT_TRUE(player.sees("xin chao") && player.find<chatDialog>());
  EXPECT_EQ(table().position(), Point());
}

TEST_F(TableSocial, AMessageOfTheServerClosesTheKeyboardThatWouldHideItsButton) {
  player.tap(picture::ChatButton);
  player.type("xin");
  // The message arrives in the middle of typing. The half-typed "xin" has to survive it, because
  // typing " chao" later must send the whole "xin chao".
  send(Command::SetTableMoney, Payload().i8(-1).text("Quá cao"));
  tick();
  player.tap("Đóng");
  EXPECT_FALSE(player.sees("Quá cao"));

  tick();
  player.tap(picture::ChatButton);
  player.type(" chao");
  player.pressEnter();
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::TableChat, Payload().i16(TableId).text("xin chao")));
}

TEST_F(TableSocial, BackWhileTypingOnlyPutsTheKeyboardAway) {
  player.tap(picture::ChatButton);
  player.type("xin");
  // Back is handled in two stages: the first press removes the keyboard, and the question about
  // leaving appears only on the second.
  player.back();
  player.advance(1);
  EXPECT_FALSE(player.sees("Space"));
  EXPECT_FALSE(player.sees("Bạn muốn rời bàn chơi?"));

  player.back();
  EXPECT_TRUE(player.sees("Bạn muốn rời bàn chơi?"));
}

TEST_F(TableSocial, EachSeatHasOneBubbleForFiveSeconds) {
  says("an", "Một");
  says("an", "Chào cả nhà, chơi vui nhé!");
  says("chi", "Ăn chốt", Command::EatCardMessage);
  says("binh", "Bài xấu quá");
  says("me", "ừ");
  says("nobody", "Ai đó");
  player.screenshot("table-chat");

  // Six lines give four bubbles: the second line of "an" replaces his first, and "nobody" has no
  // seat to show one at.
  EXPECT_EQ(player.all<chatDialog>().size(), 4U);
  EXPECT_FALSE(player.sees("Một") || player.sees("Ai đó"));
  // A bubble is anchored by its seat: by its right edge for "an", its left edge for "chi" and its
  // centre for "binh".
  EXPECT_NEAR(player.findText("Chào cả nhà, chơi vui nhé!")->where.right(), 678, 1.5);
  EXPECT_NEAR(player.findText("Ăn chốt")->where.x, 122, 1.5);
  EXPECT_NEAR(player.findText("Bài xấu quá")->where.center().x, 400, 1.5);
  player.advance(4);
  // One of the four bubbles has a shorter life and is gone by now; the other three last until the
  // fifth second.
  EXPECT_THAT(player.all<chatDialog>(), testing::SizeIs(3));
  player.advance(1);
  EXPECT_THAT(player.all<chatDialog>(), IsEmpty());
}

TEST_F(TableSocial, ABuzzIsSentAndComesAsAPhrase) {
  player.tap(picture::HurryButton);
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::Buzz));

  // Always taking the upper bound makes the choice of phrase predictable. The source is taken away
  // right after the buzz so that it can't steer later draws.
  engine::setRandomSource([](int, int highest) { return highest; });
  send(Command::Buzz, Payload().text("binh"));
  engine::setRandomSource(nullptr);
  EXPECT_TRUE(player.sees("Chậm như rùa!"));
  EXPECT_TRUE(player.heard(sound::Hurry));
}

TEST_F(TableSocial, AnEmoticonFliesToItsReceiverWhoTakesOneAtATime) {
  sendsEmoticon("an", "chi", 3);
  EXPECT_GT(player.findPicture(picture::EmoticonStillsSheet)->where.center().x, 600);
  // The first emoticon is still on its way to "chi", so this one is dropped. After the flight, the
  // sound list holds the tomato alone.
  sendsEmoticon("binh", "chi", 4);
  EXPECT_THAT(player.takeSounds(), IsEmpty());

  player.advance(0.7F);
  EXPECT_NEAR(player.findPicture(picture::EmoticonTomatoSheet)->where.center().x, 65, 1);
  EXPECT_THAT(player.takeSounds(), ElementsAre(sound::EmoticonTomato.name));
  player.screenshot("table-emoticon");

  player.advance(2.5F);
  EXPECT_FALSE(player.seesPicture(picture::EmoticonTomatoSheet));
  // The tomato has gone, so "chi" can receive again. Sender and receiver are the same, and the
  // sound is expected without advancing the clock.
  sendsEmoticon("chi", "chi", 4);
  EXPECT_TRUE(player.heard(sound::EmoticonBeer));
}

TEST_F(TableSocial, AnEmoticonWithAStrangeIdOrNickShowsNothing) {
  sendsEmoticon("an", "chi", -1);
  // Count is the first id past the end, as -1 is the last one before the start.
  sendsEmoticon("an", "chi", emoticon::Count);
  sendsEmoticon("nobody", "chi", 0);
  sendsEmoticon("an", "nobody", 0);
  EXPECT_FALSE(player.seesPicture(picture::EmoticonStillsSheet) || player.seesPicture(picture::EmoticonLaughSheet));
}

TEST_F(TableSocial, EveryEmoticonsFramesLieOnItsSheet) {
  for (int id = 0; id < emoticon::Count; ++id) {
    const auto frames = emoticon::frames(id);
    // Stops the test on a wrong count, since back() on an empty list would be undefined behaviour.
    ASSERT_EQ(frames.size(), id == 8 ? 10U : 8U) << id;
    // The far corner of the last frame must meet the corner of the sheet, so a wrong frame size or
    // grid shows up here.
    EXPECT_EQ(Size(frames.back().rect.right(), frames.back().rect.top()), frames.back().texture->size()) << id;
  }
}

TEST_F(TableSocial, AnOwnEmoticonNeedsNoEchoAndThenPausesTenSeconds) {
  table().onClickEmItem(0);
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(SubCommand::Emotion, Payload().i32(0).text("me"))));
  EXPECT_TRUE(player.heard(sound::EmoticonLaugh));

  // Of the ten seconds 0.6 are left, and the notice must still say 1 rather than 0.
  player.advance(9.4F);
  player.tap(seat::Anchors[seat::Own]);
  EXPECT_TRUE(player.waitsFor("Còn 1 giây nữa mới được sử dụng lại.", 1));
}

TEST_F(TableSocial, ANeighboursLuckyDrawRisesFromHisSeat) {
  send(SubCommand::Lucky, Payload().text("nobody").text("Trúng thưởng"));
  EXPECT_FALSE(controller().childByTag(tag::LuckyDraw));

  send(SubCommand::Lucky, Payload().text("chi").text("Trúng thưởng"));
  ASSERT_TRUE(controller().childByTag(tag::LuckyDraw));
  EXPECT_EQ(controller().childByTag(tag::LuckyDraw)->position(), Point(65, 200));
  // The draw belongs to the seat of "chi", yet the player's own departure must clear it as well.
  depart("me");
  EXPECT_FALSE(controller().childByTag(tag::LuckyDraw));
}

TEST_F(TableSocial, InvitingPausesEightSeconds) {
  depart("an");
  // Starts the pause by hand, in wall-clock milliseconds, as if an invitation had just gone out.
  // The notice then has to read 7 within a second, and the tap must send nothing.
  controller().lastInviteTime = engine::clock::wallMilliseconds();
  player.tap(picture::InviteSeatButton);
  EXPECT_TRUE(player.waitsFor("Còn 7 giây nữa mới được mời.", 1));
  EXPECT_THAT(server.takeRequests(), IsEmpty());

  player.advance(8);
  player.tap(picture::InviteSeatButton);
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::ListInviteWaitRoom));
}

}  // namespace
