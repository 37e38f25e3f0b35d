/*
 * Works the controls around a table: the sliding strip, the felt, solo, the network indicator and
 * the menu with its rows. A test joins a table, taps or sends a server message, lets the animation
 * pass and then looks at what shows and what was requested. Several checks sit closely on both
 * sides of a limit in time or position, so changing a duration or a layout means changing them as
 * well.
 */
#include "table/widgets/SubMenuDialog.h"
#include "tests/support/TableTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TableHeader : public TableTest {
 protected:
  void TearDown() override {
    // What the sound row switched must not carry over into the next test.
    SoundEffect = false;
    TableTest::TearDown();
  }

  bool isStripOut() const {
    const auto chip = player.findPicture(picture::SmallChip);
    // The chip travels with the strip, so its left edge tells whether the strip is out. Without a
    // chip the strip counts as in.
    return chip && chip->where.x > 55;
  }

  bool isMenuOpen() const { return player.find<SubMenuDialog>()->isOpen(); }

  void openMenu() {
    tick();
    player.tap(picture::TableMenuButton);
    // Lets the menu reach its final place, on which taps by position depend.
    player.advance(0.4F);
  }
};

TEST_F(TableHeader, TheStripShowsForFiveSecondsAndOnDemand) {
  joinTable();
  // The checks at 4.5 and 6 seconds lie on either side of the limit.
  player.advance(4.5F);
  EXPECT_TRUE(isStripOut());
  player.advance(1.5F);
  EXPECT_FALSE(isStripOut());

  player.tap(picture::StripToggleButton);
  player.advance(1);
  EXPECT_TRUE(isStripOut());
  player.tap(picture::StripToggleButton);
  player.advance(1);
  EXPECT_FALSE(isStripOut());
}

TEST_F(TableHeader, ANewBetShowsOnTheStripAndTakesBackEveryReady) {
  joinTable(GameId::Phom, {.master = "an"});
  reportReady({"me", "chi"});
  // By now the strip has gone in by itself, so finding it out further down is due to the new bet.
  player.advance(7);

  // A negative code refuses and leaves the ready marks in place. A 0 accepts, and then readiness
  // declared for the old bet no longer counts.
  send(Command::SetTableMoney, Payload().i8(-1).text("Quá cao"));
  player.tap("Đóng");
  EXPECT_EQ(player.countPictures(picture::ReadyMark), 2);

  send(Command::SetTableMoney, Payload().i8(0).i32(2000).text("Đã đổi cược"));
  player.advance(1);
  EXPECT_TRUE(player.sees("Đã đổi cược"));
  EXPECT_TRUE(player.sees("2.000 - Bàn7") && isStripOut());
  EXPECT_EQ(player.countPictures(picture::ReadyMark), 0);
  EXPECT_TRUE(player.sees("Sẵn sàng"));
}

TEST_F(TableHeader, TheFeltFollowsTheRoomAndTheButton) {
  controller().selectedRoomIndex = 4;
  joinTable();
  // Each pass checks one felt and taps on to the next. The fourth is the first again, which shows
  // that the round wraps after three.
  for (const Picture felt : {picture::FeltBlue, picture::FeltRed, picture::FeltGreen, picture::FeltBlue}) {
    EXPECT_TRUE(player.seesPicture(felt)) << felt.name;
    player.tap(picture::ChangeFeltButton);
  }
}

TEST_F(TableHeader, SoloIsAskedForAtMostEveryThreeSeconds) {
  joinTable();
  player.tap(picture::SoloButton);
  player.tap(picture::SoloButton);
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(SubCommand::Solo)));
  player.advance(3);
  player.tap(picture::SoloButton);
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(SubCommand::Solo)));
}

TEST_F(TableHeader, TheSoloReplyAppliesEvenUnderADialog) {
  joinTable();
  player.back();
  // The first flag says whether the request succeeded, the second whether the table is now solo. A
  // failure must change nothing, whatever the second flag says.
  send(SubCommand::Solo, Payload().flag(false).flag(true));
  EXPECT_FALSE(player.seesPicture(picture::SoloHalo));

  send(SubCommand::Solo, Payload().flag(true).flag(true));
  EXPECT_TRUE(player.seesPicture(picture::SoloHalo));
  EXPECT_TRUE(player.sees("Bàn chơi đã được cài đặt là SOLO"));
  EXPECT_TRUE(player.sees("1.000 - Bàn7 - SOLO"));

  send(SubCommand::Solo, Payload().flag(true).flag(false));
  EXPECT_FALSE(player.seesPicture(picture::SoloHalo));
  EXPECT_TRUE(player.sees("Bàn chơi đã huỷ cài đặt SOLO"));
}

TEST_F(TableHeader, TheIndicatorWarnsAfterTwentySilentSeconds) {
  server.pings = false;
  joinTable();
  player.advance(19);
  EXPECT_TRUE(player.seesPicture(picture::NetworkGood));
  EXPECT_FALSE(player.sees("Mạng chậm"));

  // At 21 seconds the limit is just past. The text is gone three seconds later, while a ping is
  // what brings back the good mark.
  player.advance(2);
  EXPECT_TRUE(player.seesPicture(picture::NetworkSlow) && player.sees("Mạng chậm"));
  EXPECT_FALSE(player.seesPicture(picture::NetworkGood));
  player.screenshot("table-slow-network");
  player.advance(3);
  EXPECT_FALSE(player.sees("Mạng chậm"));

  send(Command::Ping);
  tick();
  EXPECT_TRUE(player.seesPicture(picture::NetworkGood));
  EXPECT_FALSE(player.seesPicture(picture::NetworkSlow));
}

TEST_F(TableHeader, TheMenuClosesByItsRowATapOutsideAndBack) {
  joinTable();
  const std::function<void()> waysOut[] = {[&] { player.tap("Exit"); },
                                           [&] {
                                             // One unit to the left of the tap at 625 that leaves
                                             // the menu open, so its edge is tested from both
                                             // sides.
                                             player.tap(Point{624, 100});
                                           },
                                           [&] { player.back(); }};
  for (const auto& close : waysOut) {
    openMenu();
    player.tap(Point{625, 100});
    ASSERT_TRUE(isMenuOpen());
    close();
    player.advance(0.4F);
    // Closing must not fall through to the question about leaving, which Back asks when no menu is
    // open.
    EXPECT_FALSE(isMenuOpen() || player.sees("Exit") || player.sees("Bạn muốn rời bàn chơi?"));
  }
  player.back();
  EXPECT_TRUE(player.sees("Bạn muốn rời bàn chơi?"));
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(TableHeader, BackRightAfterOpeningTheMenuOnlyClosesIt) {
  joinTable();
  player.tap(picture::TableMenuButton);
  // No time is advanced after the tap, so Back must already treat the menu as open before its
  // animation has run.
  player.back();
  EXPECT_FALSE(isMenuOpen() || player.sees("Bạn muốn rời bàn chơi?"));
}

TEST_F(TableHeader, TheSoundRowMutesTheTable) {
  joinTable();
  openMenu();
  player.screenshot("table-menu");
  player.tap("Âm thanh");
  // Empties the record, so that sounds made up to here do not count.
  player.takeSounds();
  send(Command::Buzz, Payload().text("an"));
  openMenu();

  EXPECT_THAT(player.takeSounds(), IsEmpty());
  EXPECT_TRUE(player.seesPicture(picture::MenuSoundOff));
}

TEST_F(TableHeader, ThePasswordRowSendsWhatIsTyped) {
  joinTable();
  openMenu();
  player.tap("Mật khẩu");
  player.advance(0.4F);
  player.screenshot("table-password");
  player.tap("Nhập mật khẩu");
  player.type("Ab1");
  player.pressEnter();
  player.tap("Đồng ý");

  EXPECT_THAT(server.nextRequest(), IsRequest(Command::SetTablePassword, Payload().i16(1).text("Ab1")));
  EXPECT_FALSE(table().controlDisabled || table().childByTag(tag::Cover));
}

TEST_F(TableHeader, AfterAKickNeitherTheBuzzNorAPasswordIsSent) {
  joinTable();
  openMenu();
  player.tap("Mật khẩu");
  // The kick comes while the password dialog is open. Confirming it afterwards must send nothing,
  // and neither may the buttons tapped later.
  kick();
  player.tap("Đóng");
  player.tap("Nhập mật khẩu");
  player.type("Ab1");
  player.pressEnter();
  player.tap("Đồng ý");

  player.tap(picture::HurryButton);
  openMenu();
  player.tap("Mật khẩu");
  player.advance(0.4F);
  EXPECT_FALSE(player.sees("ĐẶT MẬT KHẨU"));
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(TableHeader, TheTopUpMarkMovesWithItsButton) {
  controller().showChargeAlert = true;
  joinTable(GameId::Phom, {.master = "an"});
  EXPECT_EQ(table().childByTag(tag::ChargeAlert)->position(), Point(760, 440));
  // A master has buttons that a guest lacks, and the mark moves 68 to the left with its own: 760 -
  // 68 = 692.
  send(Command::SetNewMaster, Payload().text("me"));
  EXPECT_EQ(table().childByTag(tag::ChargeAlert)->position(), Point(692, 440));
}

}  // namespace
