/*
 * Checks the menu that opens on a player's avatar, along with the emoticon picker and the details
 * dialog reached from it. Tests open the menu with tapAvatar(), choose an entry and compare the
 * requests sent. Details arrive in a separate reply, so view() only asks for them and
 * sendDetails() plays the server's answer.
 */
#include "table/dialogs/DetailUserPlay.h"
#include "table/dialogs/EmotionList.h"
#include "tests/table/dialogs/TableDialogTest.h"

namespace {

using testing::IsEmpty;

class SeatMenu : public TableDialogTest {
 protected:
  void tapAvatar(std::string_view nick) {
    tick();
    player.tap(seatOf(nick).position());
  }

  bool menuShows() const { return player.seesPicture(picture::SeatInfoButton); }

  // The expected request also proves that no earlier view is still blocking this one. Whatever
  // else was queued is dropped, so later checks start from nothing.
  void view(const std::string& nick) {
    tapAvatar(nick);
    player.tap(picture::SeatInfoButton);
    EXPECT_THAT(server.nextRequest(), IsRequest(Command::UserDetail, Payload().text(nick)));
    server.takeRequests();
  }

  // Each game's four numbers differ, so a mixed-up label shows: game 0 carries 10, 20, 30 and 40,
  // game 1 carries 11, 21, 31 and 41.
  void sendDetails(const std::string& nick, int games = 2) {
    Payload fields;
    fields.text(nick).text("Tên").i64(1'234'567).i16(3).i8(0).i32(42).text("Nam").text("").i8(games);
    for (int game = 0; game < games; ++game) {
      fields.text("Game " + std::to_string(game)).i32(game + 10).i32(game + 20).i32(game + 30).i32(game + 40);
    }
    send(Command::UserDetail, fields.i8(0).i32(0));
  }
};

TEST_F(SeatMenu, OnlyTheMasterCanKick) {
  joinTable();
  tapAvatar("binh");
  player.tap(picture::SeatKickButton);
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::Kick, Payload().text("binh")));
  EXPECT_FALSE(menuShows());

  // With an as master, the menu still opens for "me", but a tap 45 units off the avatar merely
  // closes it and sends no kick.
  send(Command::SetNewMaster, Payload().text("an"));
  tapAvatar("binh");
  EXPECT_TRUE(menuShows());
  player.tap(seatOf("binh").position() - Point{0, 45});
  EXPECT_FALSE(menuShows());
  EXPECT_TRUE(tableIsLive());
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(SeatMenu, BackATapOutsideAndThePlayersLeavingCloseItAndThePicker) {
  joinTable();
  const std::function<void()> closers[] = {[&] { player.back(); }, [&] { player.tap(Outside); }, [&] { depart("an"); }};
  for (const bool withPicker : {false, true}) {
    for (const auto& close : closers) {
      // An has to arrive in every round, because the last closer takes him from the table and the
      // rounds with the picker follow.
      arrive({"an", 1});
      tapAvatar("an");
      if (withPicker) player.tap(picture::SeatEmoticonButton);
      ASSERT_TRUE(withPicker ? player.find<EmotionList>() != nullptr : menuShows());
      close();
      EXPECT_FALSE(menuShows());
      EXPECT_TRUE(tableIsLive());
    }
  }
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(SeatMenu, APickedEmoticonGoesToTheTappedPlayer) {
  joinTable();
  tapAvatar("chi");
  player.tap(picture::SeatEmoticonButton);
  player.tap(Point{362, 222});
  EXPECT_THAT(server.nextRequest(), IsRequest(SubCommand::Emotion, Payload().i32(8).text("chi")));
  EXPECT_TRUE(tableIsLive());

  // A second try straight after the first gets the waiting message in place of the picker.
  // Advancing by 10 gets past that pause.
  tapAvatar("chi");
  player.tap(picture::SeatEmoticonButton);
  EXPECT_TRUE(player.seesPartOfText("giây nữa mới được sử dụng lại."));
  EXPECT_FALSE(menuShows());

  player.advance(10);
  tapAvatar("me");
  // A tap on one's own avatar leads straight to the picker, with no menu entry in between.
  player.tap(Point{212, 297});
  EXPECT_THAT(server.nextRequest(), IsRequest(SubCommand::Emotion, Payload().i32(0).text("me")));
}

TEST_F(SeatMenu, DetailsShowNineGamesAndOfferFriendship) {
  joinTable();
  view("an");
  sendDetails("an", 12);
  for (const auto* text : {"1.234.567", "42", "Game 0", "Thắng: 10", "Thua: 20", "Hòa: 30", "Bỏ cuộc: 40"}) {
    EXPECT_TRUE(player.sees(text)) << text;
  }
  // Twelve games are sent but nine are kept, Game 0 to Game 8. The repeated drags reach the end of
  // the list, so the missing Game 9 isn't just out of sight.
  for (int pull = 0; pull < 5; ++pull) player.drag({400, 70}, {400, 280});
  player.advance(1);
  EXPECT_TRUE(player.sees("Game 8"));
  EXPECT_TRUE(player.seesPicture(picture::EmblemSam));
  EXPECT_FALSE(player.sees("Game 9"));

  player.tap("Thêm bạn");
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::Friend, Payload().i8(1).text("an")));
  EXPECT_TRUE(tableIsLive());

  // One's own details come without the offer of friendship.
  sendDetails("me");
  EXPECT_TRUE(player.sees("Game 0"));
  EXPECT_FALSE(player.sees("Thêm bạn"));
}

// An's details are still awaited, so neither entry of binh's menu may send anything.
TEST_F(SeatMenu, ViewAndKickWaitForTheDetails) {
  joinTable();
  view("an");
  for (const Picture entry : {picture::SeatInfoButton, picture::SeatKickButton}) {
    tapAvatar("binh");
    player.tap(entry);
  }
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

// Each view() fails unless its request goes out, so it checks that the case before it ended the
// wait. The cases are Back, a tap outside, a failure reply, details that come after the leave
// button was tapped, and joining a table again with no reply at all.
TEST_F(SeatMenu, ViewWorksAgainHoweverTheLastOneEnded) {
  joinTable();
  view("an");
  sendDetails("an");
  player.back();

  view("an");
  sendDetails("an");
  player.tap(Outside);

  view("an");
  send(Command::ViewFail, Payload().i8(0));
  player.tap("Đóng");

  view("an");
  tick();
  player.tap(picture::LeaveTableButton);
  // Details arriving at this point open no dialog, yet they still end the wait.
  sendDetails("an");
  EXPECT_FALSE(player.find<DetailUserPlay>());
  player.back();

  view("an");
  joinTable();
  view("an");
}

}  // namespace
