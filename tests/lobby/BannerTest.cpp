/*
 * Checks the lobby's banner: when its picture shows, and in which states of the lobby a tap on it
 * opens something. The fixture serves one picture over the test's HTTP, and sendBanner sends the
 * message and waits until the banner has slid in, so a tap that follows meets it at rest.
 */
#include "standin/web/Site.h"
#include "tests/lobby/LobbyTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto Address = "http://pictures.test/banner.png";
constexpr Point OnBanner{400, 440};
constexpr int OpensNews = 1;

class Banner : public LobbyTest {
 protected:
  Banner() { http.serve(Address, standin::Site().get("/banner.png").body); }

  void sendBanner(int type, const std::string& address = Address) {
    server.sends(SubCommand::Banner, Payload().text(address).i32(type).i32(3).i32(2));
    player.advance(0.6F);
  }
};

TEST_F(Banner, ItSlidesDownStaysAndComesAgain) {
  showFullLobby();
  sendBanner(OpensNews);
  ASSERT_TRUE(player.seesPicture(Address));
  EXPECT_NEAR(player.findPicture(Address)->node->canvasBounds().top(), 480, 0.01);

  // Counted from the message, the banner is seen at 0.6 and 3.3 seconds, gone at 4.3 and back at
  // 6.5.
  player.advance(2.7F);
  EXPECT_TRUE(player.seesPicture(Address));
  player.advance(1);
  EXPECT_FALSE(player.seesPicture(Address));
  player.advance(2.2F);
  EXPECT_TRUE(player.seesPicture(Address));

  sendBanner(OpensNews);
  // The second message replaces the running banner instead of adding one.
  EXPECT_EQ(std::ranges::count(player.pictures(), Address, &support::Sighting::what), 1);
}

TEST_F(Banner, OneThatCameBeforeTheLobbyShowsWithIt) {
  logIn();
  sendBanner(OpensNews);
  showReducedLobby();
  player.advance(0.6F);

  EXPECT_TRUE(player.seesPicture(Address));
}

TEST_F(Banner, OnlyATapInTheFullLobbyOpensItsFeature) {
  showReducedLobby();
  sendBanner(OpensNews);
  player.tap(OnBanner);
  sendRates();
  // By now the lobby is full, but a drag is no tap. The type 17 sent next opens nothing either.
  player.drag(OnBanner, OnBanner + Point{30, 0});
  sendBanner(17);
  player.tap(OnBanner);
  EXPECT_THAT(server.takeRequests(), IsEmpty());

  sendBanner(OpensNews);
  player.tap(OnBanner);
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(SubCommand::News)));
}

TEST_F(Banner, ItsTypeChoosesWhatOpens) {
  const auto tapBannerOfType = [this](int type) {
    // Leaves whatever the previous type opened, so that each type starts from a new lobby.
    controller().onDisConnectByUser();
    server.takeRequests();
    showFullLobby();
    server.sends(Command::SmsList, Payload().i8(0));
    sendBanner(type);
    player.tap(OnBanner);
    return controller().screenId;
  };

  tapBannerOfType(0);
  EXPECT_TRUE(controller().NapXuScreen);
  EXPECT_EQ(tapBannerOfType(2), ScreenId::LotteryResults);
  EXPECT_EQ(tapBannerOfType(3), ScreenId::FootballList);
  EXPECT_EQ(tapBannerOfType(4), ScreenId::FreeChips);
}

TEST_F(Banner, OneWithoutAPictureTakesNoTaps) {
  showFullLobby();
  sendBanner(OpensNews, "");
  // This address is not served, so the banner has a place to go to but no picture to show.
  sendBanner(OpensNews, "http://pictures.test/missing.png");

  player.tap(OnBanner);

  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(Banner, OneMadeUnderAnotherScreenTakesNoTapsUntilTheLobbyIsBack) {
  showFullLobby();
  const auto other = make<BaseLayer>();
  controller().mainScreen->openChildScreen(other, 100);
  sendBanner(OpensNews);

  player.tap(OnBanner);
  EXPECT_THAT(server.takeRequests(), IsEmpty());

  // No new banner is sent: the one made under the other screen takes the tap as soon as that
  // screen is closed.
  other->closeScreen();
  player.tap(OnBanner);
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(SubCommand::News)));
}

}  // namespace
