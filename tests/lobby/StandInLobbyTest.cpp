#include "tests/support/StandInTest.h"

namespace {

using StandInLobby = StandInTest;

TEST_F(StandInLobby, TheGreetingsShowAndTheBannerLeadsToTheNews) {
  signIn("hoangnam");
  const std::string banner = server.portal().address("banner.png");
  EXPECT_TRUE(player.seesPicture(picture::ShopButton));
  EXPECT_FALSE(player.seesPicture(picture::DefaultAvatar));
  player.screenshot("lobby-full");
  player.drag({700, 260}, {20, 260});
  player.screenshot("lobby-more-games");

  ASSERT_TRUE(player.advanceUntil([&] { return player.seesPicture(picture::AlertBadge); }));
  player.advance(3);
  EXPECT_TRUE(player.seesPicture(picture::UnreadDot));
  player.screenshot("lobby-banner");

  player.tapPicture(banner);
  ASSERT_TRUE(server.settle());
  EXPECT_THAT(http.requested(), testing::Contains(server.portal().address("news.html")));
  EXPECT_FALSE(player.seesPicture(picture::AlertBadge));
  EXPECT_TRUE(player.seesPicture(picture::NoticeStrip));
  player.screenshot("lobby-news");
}

}  // namespace
