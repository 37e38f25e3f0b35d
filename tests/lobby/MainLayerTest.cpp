/*
 * Drives the lobby from outside, with taps, drags and the back key on one side and scripted server
 * messages on the other, and checks the pictures, texts, requests and controller fields that
 * follow. The lobby has two forms: it starts reduced, and the exchange rate list turns it into the
 * full one in place. Much of its behaviour depends on whether it is current, so several tests lay
 * another layer over it and take that away again. Further fixtures cover a stretched window, the
 * news dialog and the drop-down menu.
 */
#include "Base/Ui.h"
#include "controller/Settings.h"
#include "tests/lobby/LobbyTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Lobby : public LobbyTest {
 protected:
  // The setting is global and outlives a test, and some tests switch it on.
  ~Lobby() override { SoundEffect = false; }

  /// Scrolls from the list's start to its end.
  std::vector<std::string> gameTitles() {
    std::vector<std::string> titles;
    for (int page = 0; page < 4; ++page) {
      for (const TableCell* cell : player.find<TableView>()->shownCells()) {
        titles.resize(std::max<std::size_t>(titles.size(), cell->index() + 1));
        titles[cell->index()] = cell->childOfType<Label>()->text();
      }
      scrollGames(500);
      player.advance(1);
    }
    return titles;
  }
};

TEST_F(Lobby, TheRateListTurnsTheReducedLobbyIntoTheFullOne) {
  const Picture fullOnly[] = {picture::NewsButton,     picture::MailButton,     picture::FriendsButton,
                              picture::ShopButton,     picture::TransferButton, picture::FeedbackButton,
                              picture::FreeChipsButton};
  showReducedLobby();
  player.screenshot("lobby-reduced");
  for (const Picture button : fullOnly) EXPECT_FALSE(player.seesPicture(button)) << button.name;
  EXPECT_TRUE(player.seesPicture(picture::SoundOnButton));
  EXPECT_NEAR(player.findPicture(picture::LeaderboardButton)->where.center().x, 756, 0.1);
  EXPECT_THAT(gameTitles(),
              ElementsAre("TIẾN LÊN ĐẾM LÁ", "PHỎM", "XÌ TỐ", "LIÊNG", "SÂM LỐC", "BÀI CÀO", "BA CÂY", "TLMN", "TLMB"));
  // The list is at its end now. The change to the full lobby must keep that offset although it
  // puts two more games in the middle.
  const Point scrolled = player.find<TableView>()->offset();

  sendRates();

  for (const Picture button : fullOnly) EXPECT_TRUE(player.seesPicture(button)) << button.name;
  EXPECT_FALSE(player.seesPicture(picture::SoundOnButton));
  EXPECT_NEAR(player.findPicture(picture::LeaderboardButton)->where.center().x, LeaderboardPlace.x, 0.1);
  EXPECT_EQ(player.find<TableView>()->offset(), scrolled);
  player.find<TableView>()->scrollToStart();
  EXPECT_THAT(gameTitles(), ElementsAre("TIẾN LÊN ĐẾM LÁ", "PHỎM", "XÌ TỐ", "LIÊNG", "SÂM LỐC", "XỔ SỐ", "BÓNG ĐÁ",
                                        "BÀI CÀO", "BA CÂY", "TLMN", "TLMB"));
}

TEST_F(Lobby, TheTopUpMarkComesOnceAndOnlyToTheFullLobby) {
  const auto marks = [] {
    return std::ranges::count(controller().mainScreen->children(), tag::ChargeAlert, &Node::tag);
  };
  controller().showChargeAlert = true;
  showReducedLobby();
  EXPECT_EQ(marks(), 0);

  sendRates();
  // The second list finds a lobby that is already full and must not add another mark.
  sendRates();

  EXPECT_EQ(marks(), 1);
}

TEST_F(Lobby, TheHeaderShowsThePlayerAndFollowsTheBalanceWhileCurrent) {
  logIn("an", 1'250'000);
  // With no display name the nick takes its place, on screen and in the account.
  controller().ownInfo().displayName = "";
  controller().ownInfo().level = 12;
  controller().ownInfo().levelProgress = 30;
  controller().ownInfo().levelProgressMax = 120;
  showReducedLobby();
  EXPECT_THAT(player.texts(), testing::IsSupersetOf({"an", "12", "1.250.000"}));
  EXPECT_EQ(controller().ownInfo().displayName, "an");
  // 30 of 120 is 25 percent.
  EXPECT_FLOAT_EQ(player.find<engine::ProgressRing>()->percent(), 25);

  const auto other = show(make<BaseLayer>());
  server.sends(Command::OwnMoney, Payload().i64(7'000'000'000));
  tick();
  // The new balance has arrived, but the header under another layer keeps the old figure until the
  // lobby is current again.
  EXPECT_TRUE(player.sees("1.250.000"));

  other->removeFromParent();
  EXPECT_TRUE(player.waitsFor("7.000.000.000", 1));
}

TEST_F(Lobby, ANewAvatarIsFetched) {
  controller().imageUrlBase = "http://pictures.test/";
  showReducedLobby();

  server.sends(Command::OwnAvatar, Payload().text("me").i16(7).i8(2));
  tick();
  EXPECT_THAT(http.requested(), Contains("http://pictures.test/avatar/7.png"));
  EXPECT_EQ(controller().ownInfo().avatarGroup, 2);

  // The second way to a new avatar: the id is changed locally and the flag makes the next tick
  // fetch the picture, with no message from the server.
  controller().ownInfo().avatarId = 9;
  controller().isUpdateAvatar = true;
  tick();
  EXPECT_THAT(http.requested(), Contains("http://pictures.test/avatar/9.png"));
}

TEST_F(Lobby, AGameOpensAfterItsBurstAndASecondTapIsIgnored) {
  showFullLobby();

  player.tap("PHỎM");
  EXPECT_TRUE(player.heard(sound::Click));
  // PHỎM is already chosen and its burst is running, so this tap must not replace it. The request
  // goes out when the burst is over: none after 0.4 seconds, one after a further second.
  player.tap("XÌ TỐ");
  player.advance(0.4F);
  player.screenshot("lobby-choosing");
  EXPECT_THAT(server.takeRequests(), IsEmpty());
  player.advance(SelectionSeconds);

  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(Command::GameId, Payload().i8(2))));
  EXPECT_EQ(controller().gameid, GameId::Phom);
  EXPECT_EQ(controller().screenId, ScreenId::RoomList);
}

TEST_F(Lobby, AGameDoesNotOpenOverWhatWasOpenedDuringItsBurst) {
  showFullLobby();

  player.tap("PHỎM");
  const auto other = show(make<BaseLayer>());
  // The burst ends under the other layer, and the choice is dropped, not put off: no request
  // follows once that layer is gone, and the lobby takes a new tap.
  player.advance(SelectionSeconds);
  other->removeFromParent();
  tick();

  player.tap("PHỎM");
  player.tap(picture::NewsButton);
  player.advance(SelectionSeconds);
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(SubCommand::News)));

  player.back();
  player.tap("LIÊNG");
  // The next request belongs to the new choice, so the one dropped under the news did not come
  // later.
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::GameId, Payload().i8(15)));
}

/// Sets the size of the window for the fixture that follows it among the bases, and puts the old size back.
class TwiceAsWideAsHigh {
 protected:
  // The body runs after the members are initialised, so old_ has read the variable before it is
  // overwritten here.
  TwiceAsWideAsHigh() { ::setenv(Variable, "1000x500", 1); }
  ~TwiceAsWideAsHigh() { old_ ? ::setenv(Variable, old_->c_str(), 1) : ::unsetenv(Variable); }

 private:
  static constexpr const char* Variable = "PELVANO_TEST_SIZE";
  // Copied into a string, because the pointer from getenv may no longer hold the old value after
  // setenv.
  std::optional<std::string> old_ =
      std::getenv(Variable) ? std::optional<std::string>(std::getenv(Variable)) : std::nullopt;
};

// Bases are built from left to right and destroyed in reverse, so the window's size is set before
// Lobby creates anything and is put back after Lobby is gone.
class StretchedLobby : TwiceAsWideAsHigh, public Lobby {};

TEST_F(StretchedLobby, TheEmblemsKeepTheirShape) {
  showFullLobby();
  const Point stretch = player.stage().stretch();
  // With the same stretch both ways each picture would keep its shape, and the check below would
  // prove nothing.
  ASSERT_GT(stretch.x, stretch.y * 1.1F);
  const Rect emblem = player.findPicture(picture::EmblemPhom)->where;
  const Size drawn = Util::getTexture(picture::EmblemPhom)->size();
  // The stretch is applied to each side first, as it is on the screen. The ratio that results has
  // to be that of the picture itself.
  EXPECT_NEAR(emblem.width * stretch.x / (emblem.height * stretch.y), drawn.width / drawn.height, 0.01);
}

TEST_F(Lobby, TheSoundButtonClicksAndThenMutes) {
  showReducedLobby();

  // The picture shows what a press will do: SoundOnButton is there while SoundEffect is false.
  // This press switches the sound on in time for its own click; the next one switches it off and
  // stays silent.
  player.tap(picture::SoundOnButton);
  EXPECT_TRUE(player.heard(sound::Click));
  player.advance(0.15F);
  EXPECT_FALSE(player.seesPicture(picture::SoundOnButton));

  player.tap(picture::SoundOffButton);
  EXPECT_FALSE(player.heard(sound::Click));
  player.advance(0.15F);
  EXPECT_TRUE(player.seesPicture(picture::SoundOnButton));
  EXPECT_FALSE(SoundEffect);
}

TEST_F(Lobby, TheSoundButtonShowsWhatWasChangedElsewhereOnceTheLobbyIsBack) {
  showReducedLobby();
  player.tap("PHỎM");
  player.advance(SelectionSeconds);
  ASSERT_EQ(controller().screenId, ScreenId::RoomList);

  SoundEffect = true;  // as a table's settings do
  player.back();
  player.advance(0.5F);
  EXPECT_TRUE(controller().isLobbyCurrent());
  EXPECT_TRUE(player.seesPicture(picture::SoundOffButton));
  EXPECT_FALSE(player.seesPicture(picture::SoundOnButton));
}

TEST_F(Lobby, AButtonTakesOneBadgeWhichMovesWithIt) {
  showReducedLobby();
  // 3 belongs to the leaderboard button. Its repetition adds no second badge, and neither do 8 and
  // -1, which belong to no button.
  for (const int id : {3, 3, 8, -1}) server.sends(SubCommand::AlertButton, Payload().i8(id));
  ASSERT_EQ(player.countPictures(picture::AlertBadge), 1);

  sendRates();
  // The button moves from 756 to 624 when the lobby becomes full, and the badge keeps its
  // distance: 624 + 16 = 640.
  EXPECT_NEAR(player.findPicture(picture::AlertBadge)->where.center().x, LeaderboardPlace.x + 16, 0.1);

  show(make<BaseLayer>());
  server.sends(SubCommand::AlertButton, Payload().i8(4));
  EXPECT_EQ(player.countPictures(picture::AlertBadge), 1) << "the lobby is not current";
}

TEST_F(Lobby, UnreadMailShowsOnceTheMailButtonDoesAndUntilItIsTapped) {
  showReducedLobby();
  server.sends(Command::UnreadMail, Payload().i32(0));
  EXPECT_FALSE(controller().hasUnreadMail);
  // The reduced lobby has no mail button to carry the dot, so the count is only remembered until
  // the full lobby appears.
  server.sends(Command::UnreadMail, Payload().i32(3));
  EXPECT_FALSE(player.seesPicture(picture::UnreadDot));

  sendRates();
  EXPECT_TRUE(player.seesPicture(picture::UnreadDot));

  player.tap(picture::MailButton);
  EXPECT_FALSE(player.seesPicture(picture::UnreadDot));
  EXPECT_FALSE(controller().hasUnreadMail);
}

TEST_F(Lobby, EachButtonClicksLosesItsBadgeAndSendsItsRequest) {
  const struct {
    Picture button;
    int badge;
    support::Kind request;
  } rows[] = {
      {picture::NewsButton, 1, SubCommand::News},        {picture::MailButton, 2, Command::Inbox},
      {picture::LeaderboardButton, 3, Command::TopRich}, {picture::FriendsButton, 4, Command::FriendList},
      {picture::ShopButton, 5, Command::ListAvatar},     {picture::DefaultAvatar, -1, Command::Profile},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.button.name);
    showFullLobby();
    // For the avatar the id is -1, which brings no badge, so that row checks only the click and
    // the request.
    server.sends(SubCommand::AlertButton, Payload().i8(row.badge));

    player.tap(row.button);

    EXPECT_TRUE(player.heard(sound::Click));
    EXPECT_FALSE(player.seesPicture(picture::AlertBadge));
    EXPECT_THAT(server.takeRequests(), Contains(IsRequest(row.request)));
    // Ends the session, so that the next row begins with a new lobby not covered by what this
    // button opened.
    controller().onDisConnectByUser();
  }
}

TEST_F(Lobby, TheBackButtonAndTheBackKeyLogOutAndFreeTheLobby) {
  for (const bool byKey : {false, true}) {
    showFullLobby();
    // A weak reference does not keep the lobby alive. If anything else still owned it after the
    // tick below, get() would not be null.
    const Weak<MainLayer> lobby = controller().mainScreen;

    byKey ? player.back() : player.tap(picture::BackButton);

    EXPECT_THAT(server.nextRequest(), IsRequest(Command::LogOut));
    tick();
    EXPECT_EQ(controller().screenId, ScreenId::Login);
    EXPECT_EQ(lobby.get(), nullptr);
  }
}

TEST_F(Lobby, APoorPlayerIsOfferedFreeChipsFromTheThirdLogin) {
  showFullLobby();
  for (const int logins : {2, 3}) {
    controller().loginCount = logins;

    server.sends(Command::OwnMoney, Payload().i64(100));
    tick();

    EXPECT_EQ(player.sees("Kiếm chip miễn phí trong velkaro"), logins == 3);
    // 100 is under the limit, so the offer becomes due at both logins. The tick uses it up even
    // when it is too early to show it.
    EXPECT_EQ(controller().earnOfferState, EarnOffer::None);
  }
}

TEST_F(Lobby, AConfirmedLikeOpensTheFanPage) {
  showFullLobby();
  controller().showDialogOk("Like?");
  controller().okDialogAction = Controller::GameController::OkAction::LikePage;

  player.tap("Đóng");

  EXPECT_THAT(host.takeCalls(), ElementsAre("openFanpage(" + settings().fanPageId + ")"));
}

// The news

class News : public LobbyTest {
 protected:
  void sendAddress(const std::string& address) {
    server.sends(SubCommand::News, Payload().text(address));
    player.frame();
  }
};

TEST_F(News, OnlyAnOpenDialogLoadsAndOnlyWebAddresses) {
  showFullLobby();
  // Two of the four addresses are fetched. This one comes before the dialog is open and the file
  // address is not a web address, whereas the last is loaded even though a question has opened in
  // the meantime.
  sendAddress("http://news.test/early");
  player.tap(picture::NewsButton);
  EXPECT_TRUE(controller().isShowNews);
  sendAddress("file:///etc/passwd");
  sendAddress("http://news.test/first");
  showDialog(make<YesNoDialog>("?", "a", "b", nullptr, nullptr), tag::Question, z::Dialog - 1);
  sendAddress("http://news.test/second");

  EXPECT_THAT(http.requested(), ElementsAre("http://news.test/first", "http://news.test/second"));
}

TEST_F(News, ClosingGoesBackToTheLobbyAndNoFurther) {
  showFullLobby();
  for (const bool byKey : {false, true}) {
    player.tap(picture::NewsButton);

    byKey ? player.back() : player.tap(picture::BackButton);

    EXPECT_FALSE(controller().isShowNews);
    EXPECT_FALSE(controller().mainScreen->controlDisabled);
    EXPECT_EQ(controller().childByTag(tag::Cover), nullptr);
    // One request for each opening and nothing else: a back key that reached the lobby as well
    // would have logged the player out.
    EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(SubCommand::News)));
  }
}

// The drop-down

class EarnMenu : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    // Set before the lobby is built. The menu shows 1500 as "1.500 chip" and 3'000'000 as
    // "3.000.000 chip".
    controller().chipAmounts = {1500, 0, 3'000'000};
    showFullLobby();
  }

  void open() { server.sends(SubCommand::NoticeInvite, Payload().text("")); }

  // Lets 0.7 seconds pass so that the menu can finish sliding, so each call moves the game on.
  // Closed means both that the menu is gone and that the lobby takes input again.
  bool isClosed() {
    player.advance(0.7F);
    return !player.sees("Kiếm chip miễn phí") && !controller().mainScreen->controlDisabled;
  }
};

TEST_F(EarnMenu, ItKeepsTheLobbyOffUntilATapBesideItOrBack) {
  EXPECT_TRUE(isClosed());
  open();
  player.screenshot("lobby-earn-menu");
  EXPECT_THAT(player.texts(), testing::IsSupersetOf({"1.500 chip", "Mời bạn bè", "3.000.000 chip"}));

  // Starts and ends beside a tap's meaning: a drag leaves the menu open.
  player.drag({700, 120}, {300, 120});
  EXPECT_FALSE(isClosed());
  // The tap closes the menu and goes no further. The mail button under it sends nothing, which the
  // empty list at the end confirms.
  player.tap(picture::MailButton);
  EXPECT_TRUE(isClosed());

  open();
  player.back();
  EXPECT_TRUE(isClosed());
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(EarnMenu, TheLikeAndInviteRowsAreNotOfferedYet) {
  for (const char* row : {"1.500 chip", "Mời bạn bè"}) {
    open();
    player.tap(row);
    ASSERT_TRUE(player.waitsFor("Chức năng này đang trong quá trình phát triển.")) << row;
    player.tap("Đóng");
    // The row has closed the menu behind the notice, so closing the notice leaves the lobby free
    // and the next row has to open the menu again.
    EXPECT_TRUE(isClosed());
  }
}

}  // namespace
