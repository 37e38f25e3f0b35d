/*
 * Follows a player to a table and away from it again: the reply to a join, the seating, arrivals,
 * departures, a change of master and a kick. Most tests ask for a seat first, since the reply is
 * judged against that request and the current screen, and an unwanted seat is handed back.
 * Afterwards they compare the seats as seen from the own place, the pictures and the requests.
 * Messages that are faulty, or that come without a live table, must leave everything as it was.
 */
#include "controller/Room.h"
#include "lobby/lists/ListTableLayer.h"
#include "tests/support/TableTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Join : public TableTest {
 protected:
  /// By view seat, with "-" for an empty one.
  static std::string seating() {
    std::string nicks;
    for (int viewSeat = 0; viewSeat < seat::Count; ++viewSeat) {
      const UserChart* seat = table().seatAt(viewSeat);
      nicks += (viewSeat == 0 ? "" : " ") + (seat ? seat->nick : "-");
    }
    return nicks;
  }

  void answerJoin(const Seating& seating) {
    askForSeat();
    send(Command::JoinTable, seating.reply());
  }

  void expectToLeaveAtOnce() {
    // A seat given up this way is returned with -1 in place of a table number, while the ordinary
    // way out sends TableId.
    EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(Command::ExitTable, Payload().i16(-1))));
    EXPECT_FALSE(controller().tableLayer);
    EXPECT_FALSE(controller().isSendJoinTable);
  }

  // value() throws if the picture does not show, so a missing picture fails the test instead of
  // giving a made-up position.
  float xOf(Picture picture) { return player.findPicture(picture).value().where.center().x; }
};

TEST_F(Join, TheSeatsTurnSoThatTheOwnOneIsAtTheBottom) {
  for (int own = 0; own < seat::Count; ++own) {
    SCOPED_TRACE(own);
    // A seat is seen at (seat - own + 4) % 4. With the own seat at 2, an at 3 comes to 1, binh at
    // 0 to 2 and chi at 1 to 3. The records are shuffled, so their order must not matter.
    joinTable(GameId::Phom,
              {.players = {{"chi", (own + 3) % 4}, {"an", (own + 1) % 4}, {"me", own}, {"binh", (own + 2) % 4}}});

    EXPECT_EQ(seating(), "me an binh chi");
    EXPECT_NEAR(player.findText("An")->where.center().x, 735, 1);
    EXPECT_NEAR(player.findText("Binh")->where.center().y, 467, 1);
    EXPECT_EQ(player.countPictures(picture::SeatFrame), 4);
    EXPECT_EQ(player.countPictures(picture::InviteSeatButton), 0);
    EXPECT_EQ(controller().screenId, ScreenId::Table);
    EXPECT_EQ(controller().current.get(), &table());
  }
}

TEST_F(Join, FaultyRecordsAreDroppedOrReplaced) {
  // Seats outside 0 to 3 are dropped. A nick or a seat that occurs twice goes to the later record,
  // except that nobody else gets the own seat. In the last case the own seat ends up as 2, so an
  // at 3 is seen at 1.
  const struct {
    std::vector<Guest> players;
    std::string seated;
  } cases[] = {
      {{{"me", 0}, {"an", 4}, {"binh", -1}, {"chi", 3}}, "me - - chi"},
      {{{"me", 0}, {"an", 1}, {"an", 2}}, "me - an -"},
      {{{"me", 0}, {"an", 1}, {"binh", 1}}, "me binh - -"},
      {{{"an", 2}, {"me", 2}, {"binh", 2}}, "me - - -"},
      {{{"me", 0}, {"an", 3}, {"me", 2}}, "me an - -"},
  };
  for (const auto& [players, seated] : cases) {
    answerJoin({.players = players});
    EXPECT_EQ(seating(), seated);
    EXPECT_EQ(player.countPictures(picture::InviteSeatButton), std::ranges::count(seated, '-')) << seated;
  }
}

TEST_F(Join, TheStripShowsTheBetAndTheTitleAfterItsDash) {
  // The part after the dash is kept and loses its blank, so "Bàn 12" shows as "Bàn12". A title
  // without a dash is taken whole.
  joinTable(GameId::Phom, {.title = "Phòng 3 - Bàn 12"});
  player.advance(1);
  EXPECT_TRUE(player.sees("1.000 - Bàn12"));

  joinTable(GameId::Phom, {.solo = true, .title = "Bàn 7"});
  player.advance(1);
  EXPECT_TRUE(player.sees("1.000 - Bàn7 - SOLO"));
}

// Four reasons to hand the seat back: the player no longer wants to play, he is on another screen,
// the reply gives him no valid seat, or the game is unknown.
TEST_F(Join, AnUnwantedSeatIsGivenUp) {
  askForSeat();
  controller().isPlayGame = false;
  send(Command::JoinTable, Seating().reply());
  expectToLeaveAtOnce();

  askForSeat();
  controller().screenId = ScreenId::Lobby;
  send(Command::JoinTable, Seating().reply());
  expectToLeaveAtOnce();

  answerJoin({.players = {{"an", 1}, {"me", 9}}});
  expectToLeaveAtOnce();
  EXPECT_EQ(controller().screenId, ScreenId::TableList);

  askForSeat(GameId{99});
  send(Command::JoinTable, Seating().reply());
  expectToLeaveAtOnce();
  EXPECT_EQ(controller().screenId, ScreenId::TableList);
}

TEST_F(Join, AShortReplyLeavesTheScreenAsItWas) {
  askForSeat();
  const Payload whole = Seating().reply();
  // One byte is cut off the end. No table may open on an incomplete reply, and the request must
  // still count as answered so that it does not stay pending.
  send(Command::JoinTable, Payload().raw(std::span(whole.bytes()).first(whole.bytes().size() - 1)));

  EXPECT_FALSE(controller().tableLayer);
  EXPECT_EQ(controller().screenId, ScreenId::TableList);
  EXPECT_FALSE(controller().isSendJoinTable);
}

TEST_F(Join, ARefusalUndoesWhatTheRequestSetUp) {
  askForSeat();
  const auto room = std::make_shared<Room>();
  controller().roomBeforeJoin = room;
  controller().directJoin = true;
  send(Command::JoinTable, Payload().i8(0).text("Bàn đã đầy"));

  EXPECT_FALSE(controller().directJoin);
  EXPECT_FALSE(controller().isSendJoinTable);
  EXPECT_EQ(controller().currentRoom, room);
  EXPECT_FALSE(player.sees("Bàn đã đầy"));

  controller().tableScreen = make<ListTableLayer>();
  // The list keeps a mark of its own, which a refusal has to clear as well.
  controller().tableScreen->joined = true;
  send(Command::JoinTable, Payload().i8(0).text(""));
  EXPECT_FALSE(controller().tableScreen->joined);
}

TEST_F(Join, TextsAndInvitationsOfTheListDoNotFollowToTheTable) {
  askForSeat();
  controller().showPopup("first");
  // This one waits behind the first, so closing just the open dialog would bring it up at the
  // table.
  controller().showPopup("second");
  tick();
  controller().invitationQueue.emplace_back();
  send(Command::JoinTable, Seating().reply());
  tick(2);

  EXPECT_FALSE(player.sees("first") || player.sees("second"));
  EXPECT_THAT(controller().invitationQueue, IsEmpty());
  EXPECT_FALSE(table().controlDisabled);
}

TEST_F(Join, AnArrivalTakesAFreeSeatButNeverTheOwnOne) {
  joinTable(GameId::Phom, {.players = {{"me", 2}}});

  // With the own seat at 2, server seat 0 is seen at (0 - 2 + 4) % 4 = 2.
  arrive({"an", 0, 12'345});
  EXPECT_EQ(seating(), "me - an -");
  EXPECT_TRUE(player.sees("12.345"));

  // In turn: the own nick, the own seat and a seat out of range.
  for (const Guest& faulty : {Guest{"me", 1}, Guest{"binh", 2}, Guest{"binh", 7}}) arrive(faulty);
  EXPECT_EQ(seating(), "me - an -");

  // A player who is already seated moves instead of appearing twice, here from view seat 2 to 1.
  arrive({"an", 3});
  arrive({"chi", 1});
  EXPECT_EQ(seating(), "me an - chi");
  EXPECT_EQ(player.countPictures(picture::InviteSeatButton), 1);
}

TEST_F(Join, APlayerWhoLeavesTakesEverythingOfHisSeatAlong) {
  joinTable(GameId::Phom, {.players = {{"me", 0}}});
  player.advance(1);
  // Counted after a second, when the table has settled. The same count at the end shows that what
  // was attached to the seat is freed and not just hidden.
  const auto nodesBefore = engine::Counted::liveCount();

  arrive({"an", 1});
  UserChart& an = seatOf("an");
  an.turnSeconds = 30;
  an.startTimeCount();
  an.showMoney(5000);
  an.resultCode = ResultCode::Nhat;
  an.showRank(true);
  an.showExtra(SeatEvent::Crown);
  send(SubCommand::Emotion, Payload().i32(0).text("an").text("me"));
  depart("nobody");
  EXPECT_EQ(seating(), "me an - -");
  depart("an");
  player.frame();

  EXPECT_EQ(seating(), "me - - -");
  EXPECT_EQ(player.countPictures(picture::InviteSeatButton), 3);
  EXPECT_EQ(engine::Counted::liveCount(), nodesBefore);
  // Gives anything the seat had timed a chance to fire, which must do no harm now that the seat is
  // gone.
  player.advance(5);
}

TEST_F(Join, TheMasterHasTheKeyAndTheMastersButtons) {
  joinTable(GameId::Phom, {.master = "an", .solo = true});
  reportReady({"me"});
  EXPECT_FALSE(player.seesPicture(picture::TableMenuButton));
  EXPECT_FALSE(player.seesPicture(picture::SoloHalo));
  EXPECT_NEAR(xOf(picture::MasterKey), 700, 1);
  EXPECT_NEAR(xOf(picture::ChatButton), 624, 1);

  // The second name is the new master. He gains the menu, the halo of the solo table and the key,
  // and loses his ready mark because he now starts the game.
  depart("an", "me");
  EXPECT_TRUE(player.seesPicture(picture::TableMenuButton));
  EXPECT_TRUE(player.seesPicture(picture::SoloHalo));
  EXPECT_TRUE(player.sees("Bắt đầu"));
  EXPECT_FALSE(player.seesPicture(picture::ReadyMark));
  EXPECT_NEAR(xOf(picture::MasterKey), 365, 1);
  EXPECT_NEAR(xOf(picture::ChatButton), 556, 1);
  EXPECT_NEAR(xOf(picture::ChangeFeltButton), 165, 1);

  send(Command::SetNewMaster, Payload().text("chi"));
  EXPECT_FALSE(player.seesPicture(picture::SoloButton));
  EXPECT_FALSE(player.seesPicture(picture::SoloHalo));
  EXPECT_EQ(player.countPictures(picture::MasterKey), 1);
  EXPECT_NEAR(xOf(picture::MasterKey), 30, 1);
}

TEST_F(Join, LeavingAsksFirstAndThenWaitsForTheServer) {
  joinTable();
  player.back();
  player.screenshot("table-leave-question");
  player.tap("Huỷ");
  player.back();
  // The second Back closes the question that the first one opened.
  player.back();
  EXPECT_FALSE(player.sees("Bạn muốn rời bàn chơi?"));
  EXPECT_THAT(server.takeRequests(), IsEmpty());

  player.tap(picture::LeaveTableButton);
  player.tap("Đồng ý");
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::ExitTable, Payload().i16(TableId)));
  // Agreeing sends the request and no more: the table stays until the server reports the
  // departure.
  EXPECT_TRUE(player.sees("An"));

  depart("me");
  EXPECT_FALSE(controller().tableLayer);
  EXPECT_TRUE(controller().current.as<ListTableLayer>());
}

TEST_F(Join, BeingNamedAsTheLeaverEndsTheTableUnasked) {
  joinTable();
  send(Command::TableChat, Payload().text("an").text("Tạm biệt").flag(false));
  // The first name is the leaver, so the own nick there ends the table without a question and
  // takes the chat text along.
  depart("me", "an");

  EXPECT_TRUE(controller().current.as<ListTableLayer>());
  EXPECT_FALSE(player.sees("Tạm biệt"));
  EXPECT_EQ(controller().wifiState, WifiState::NoTable);
}

TEST_F(Join, AKickSaysWhy) {
  // Code 0 reports a kick that failed and leaves the seats filled; 1 and 2 empty the table.
  const std::pair<int, std::string> cases[] = {
      {0, "Không thể đuổi."}, {1, "Bị đuổi khỏi bàn."}, {2, "Không đủ chip, vui lòng nạp thêm chip để chơi tiếp!"}};
  for (const auto& [code, text] : cases) {
    joinTable();
    send(Command::Kick, Payload().i8(code));
    EXPECT_TRUE(player.sees(text)) << text;
    EXPECT_EQ(table().seated().empty(), code != 0) << text;
  }
}

TEST_F(Join, AfterAKickOnlyTheWayOutStillWorks) {
  joinTable();
  deal(withCards({1, 2, 3}));
  giveTurnTo("an");
  kick();
  player.tap("Đóng");
  tick(2);

  // From here on come messages and taps that would change a live table. After the kick they must
  // pass without effect: no seat is filled, no timer ring shows and nothing is sent.
  arrive({"dung", 1});
  reportReady({"me"});
  deal(withCards({1, 2, 3}));
  giveTurnTo("me");
  finishGame({{"me", ResultCode::Nhat, 500}});
  send(SubCommand::Emotion, Payload().i32(0).text("an").text("me"));
  send(Command::OwnMoney, Payload().i64(5));
  player.tap(picture::SoloButton);
  for (const Point anchor : seat::Anchors) player.tap(anchor);
  player.tap(Point{700, 28});
  player.advance(2);

  EXPECT_THAT(table().seated(), IsEmpty());
  EXPECT_FALSE(player.seesPicture(picture::TimerRingGreen));
  EXPECT_THAT(server.takeRequests(), IsEmpty());
  player.tap(picture::LeaveTableButton);
  player.tap("Đồng ý");
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::ExitTable));
}

TEST_F(Join, TableEventsWithoutATableAreDropped) {
  // Logged in but at no table, so the handlers have to cope without one and leave no text, sound
  // or change of screen behind.
  logIn();
  arrive({"an", 1});
  depart("me");
  kick();
  deal();
  giveTurnTo("me");
  announceHand("an", {1});
  finishGame({});
  send(Command::Buzz, Payload().text("an"));
  send(SubCommand::Solo, Payload().flag(true).flag(true));

  EXPECT_THAT(player.texts(), IsEmpty());
  EXPECT_THAT(player.takeSounds(), IsEmpty());
  EXPECT_EQ(controller().screenId, ScreenId::Lobby);
}

}  // namespace
