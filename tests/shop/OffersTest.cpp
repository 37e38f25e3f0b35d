/*
 * Drives two server pushes through the client and checks what the player sees and hears and what
 * the host is asked to do. A rating offer is held until exchange rates arrive, and a lucky draw
 * plays only for a winner whose seat is in view. Each test logs in first, then lets the server
 * send.
 */
#include "tests/support/TableTest.h"

namespace {

using Offers = TableTest;

TEST_F(Offers, AnotherAppsRatingWaitsForTheRatesAndShowsOnce) {
  const auto rates = Payload().i8(2).text("10k").text("10000");
  logIn();
  show(make<BaseLayer>());
  server.sends(SubCommand::RateOffer, Payload().text("Đánh giá Vườn Sen").text("other.app").i32(2'000).text(""));
  EXPECT_FALSE(player.sees("Đánh giá Vườn Sen"));

  server.sends(Command::ExchangeRates, rates);
  player.tap("+2.000 chip");
  player.tap("Copy Comment");
  EXPECT_THAT(host.takeCalls(), testing::ElementsAre("addPkWithCm(other.app,  nick_me)"));
  // The first showing used the offer up, so the same rates must not bring it back.
  server.sends(Command::ExchangeRates, rates);
  EXPECT_FALSE(player.sees("Đánh giá Vườn Sen"));
}

TEST_F(Offers, ALuckyDrawPlaysOverAWinnerWhoIsInSight) {
  const auto draw = [this](const std::string& winner) {
    server.sends(SubCommand::Lucky, Payload().text(winner).text(winner + " trúng lộc"));
    return controller().childByTag(tag::LuckyDraw);
  };
  logIn();
  EXPECT_FALSE(draw("an"));
  joinTable();
  EXPECT_FALSE(draw("stranger"));
  ASSERT_TRUE(draw("me"));
  EXPECT_EQ(controller().childByTag(tag::LuckyDraw)->position(), Point(400, 50));
  EXPECT_TRUE(player.heard(sound::LuckyFanfare));

  ASSERT_TRUE(draw("an"));
  EXPECT_EQ(controller().childByTag(tag::LuckyDraw)->position(), seatOf("an").position() - Point(0, 65));
  player.advance(1.5F);
  player.screenshot("shop-lucky-draw");
  EXPECT_TRUE(player.advanceUntil([] { return !controller().childByTag(tag::LuckyDraw); }));
  EXPECT_TRUE(player.advanceUntil([this] {
    // By now the notice may be running, partly scrolled out, or still queued, so either place
    // counts.
    return player.seesPartOfText("an trúng lộc") || std::ranges::count(controller().noticeQueue, "an trúng lộc") > 0;
  }));
}

}  // namespace
