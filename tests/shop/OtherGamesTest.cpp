/*
 * Checks the free-chips screen that lists other games to install and offers a rewarded ad. Server
 * replies build up the game list and switch the ad offer, while taps come out as recorded host
 * calls or server requests. The daily ad limits live in the key-value store, so that test writes
 * the counters first and then asks for an ad directly, without the screen.
 */
#include <ctime>

#include "Base/NumberUtil.h"
#include "engine/Store.h"
#include "shop/free/OtherGameLayer.h"
#include "shop/free/RewardedAd.h"
#include "standin/web/Site.h"
#include "tests/shop/ShopTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OtherGames : public ShopTest {
 protected:
  void open() {
    home->openScreen(make<OtherGameLayer>());
    player.frame();
  }

  // The reply holds a count, five fields for each title, and last the ad state and ad chips. State
  // 1 offers the ad and state 0 withdraws it.
  void listGames(const std::vector<std::string>& titles, int adState, int adChips) {
    Payload list;
    list.i32(std::ssize(titles));
    for (const auto& title : titles) {
      list.text(Icon).text("http://store.test/" + title).text(title);
      list.text("Cài đặt và chơi thử một ván để nhận chip vào tài khoản.").i32(15'000);
    }
    server.sends(SubCommand::ListOtherGames, list.i8(adState).i32(adChips));
  }

  static constexpr auto Icon = "http://pictures.test/app.png";
};

TEST_F(OtherGames, TheListGrowsWithEachReplyAndTheAdOfferFollowsTheLast) {
  http.serve(Icon, standin::Site().get("/app/0.png").body);
  listGames({"Vườn Sen", "Cá Vàng"}, 1, 500);
  open();
  EXPECT_EQ(player.find<TableView>()->canvasBounds(), Rect(265, 110, 510, 260));
  EXPECT_THAT(player.texts(), testing::IsSupersetOf({"+500", "+15.000", "Xem ngay"}));
  ASSERT_TRUE(player.advanceUntil([this] { return player.seesPicture(Icon); }));
  EXPECT_LT(player.findPicture(Icon)->where.right(), player.findText("Cá Vàng")->where.x);

  // Rows are added to the two already there, so the table grows from 260 to 480 high. An ad amount
  // of 0 with state 1 leaves +500 on show.
  listGames({"Diều Gió", "Trống Hội"}, 1, 0);
  EXPECT_EQ(player.find<TableView>()->canvasBounds(), Rect(265, 0, 510, 480));
  EXPECT_TRUE(player.sees("+500"));
  player.screenshot("shop-other-games");

  listGames({}, 0, 0);
  EXPECT_TRUE(player.sees("Tải game để được nhận chip miễn phí"));
  EXPECT_FALSE(player.sees("Xem ngay") || player.sees("+500"));

  // Leaving while a loading sign is up must take the sign away too, or it would stay over the home
  // screen.
  controller().addLoading();
  player.back();
  EXPECT_TRUE(isBackHome());
  EXPECT_FALSE(controller().childByTag(tag::Loading));
}

TEST_F(OtherGames, ADownloadOpensAnEscapedTrackingLink) {
  controller().player.setNick("a&b");
  controller().deviceId = "x#y";
  open();
  listGames({"first", "second"}, 1, 0);
  player.tap("Tải ngay");
  // Unescaped, the & in the nick would start a new parameter and the # in the device id would cut
  // the link off. The click id differs between runs, hence the pattern.
  EXPECT_THAT(host.takeCalls(),
              ElementsAre(testing::MatchesRegex(R"(openLinkWeb\(http://store.test/second\?packetname=2)"
                                                R"(&deviceid=x%23y&clickid=[0-9]+&nick=a%26b&gameid=1\))")));

  controller().current->disableControl();
  player.tap("Tải ngay");
  EXPECT_THAT(host.takeCalls(), IsEmpty());
}

TEST_F(OtherGames, AWatchedAdIsReported) {
  open();
  player.tap("Xem ngay");
  EXPECT_THAT(host.takeCalls(), ElementsAre("showAd()"));
  RecordingHost::finishAd();
  EXPECT_THAT(server.nextRequest(), IsRequest(SubCommand::ViewAd));
}

TEST_F(OtherGames, TodaysCountersLimitTheAds) {
  // An ad needs fewer than 20 views today and more than 60,000 ms since the last one. The wait is
  // told in whole seconds: after 1,000 ms it is (60,000 - 1,000) / 1,000 = 59, and at exactly
  // 60,000 ms it is 0 but still refused. In the last row the counters belong to another day, so
  // neither limit holds.
  const struct {
    bool today;
    int count;
    int sinceLastMs;
    bool shown;
    const char* waitSeconds;
  } cases[] = {
      {true, 19, 60'001, true, nullptr}, {true, 20, 60'001, false, nullptr}, {true, 0, 60'000, false, "0"},
      {true, 0, 1'000, false, "59"},     {false, 20, 0, true, nullptr},
  };
  for (const auto& [today, count, sinceLastMs, shown, waitSeconds] : cases) {
    SCOPED_TRACE(testing::Message() << "count " << count << ", " << sinceLastMs << " ms");
    // The exact comparison of times below needs the request to read this same millisecond.
    const auto now = Util::systemCurrentMilisecond();
    const std::time_t seconds = now / 1000;
    std::tm date{};
    localtime_r(&seconds, &date);
    engine::store::setInt("key_day_ads", date.tm_mday);
    // The other day differs in its month only, so comparing the day of the month alone would fail
    // here.
    engine::store::setInt("key_date_ads", date.tm_mon + (today ? 0 : 1));
    engine::store::setInt("key_count_ads", count);
    engine::store::setString("key_time_ads", std::to_string(now - sinceLastMs));

    requestRewardedAd();
    EXPECT_EQ(host.takeCalls().size(), shown ? 1 : 0);
    EXPECT_EQ(engine::store::getString("key_time_ads"), std::to_string(shown ? now : now - sinceLastMs));
    if (waitSeconds) expectToast("Bạn chỉ có thể sử dụng lại tính năng này sau " + std::string(waitSeconds) + " giây.");
  }
}

TEST_F(OtherGames, AnInstallOfferGoesToTheHost) {
  server.sends(SubCommand::OtherGame, Payload().text("a").text("b").text("c"));
  EXPECT_THAT(host.takeCalls(), ElementsAre("installApp(a, b, c)"));
}

}  // namespace
