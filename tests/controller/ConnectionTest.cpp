/*
 * Checks what the client does when its connection is lost, retried, refused or ended by the
 * player. The fixture has logged in and shown a plain screen before each test, so the count of
 * connects starts at one. A test then drops the connection, moves the clock with `tick` or
 * `advance`, and looks at the requests that arrived, the connects made and what the player sees.
 * `transport.dial` decides how the next attempt fares; with `Hang` it stays open until
 * `finishConnect` settles it.
 */
#include "Base/Keyboard.h"
#include "controller/Room.h"
#include "controller/SessionValue.h"
#include "tests/controller/ControllerTest.h"

namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using Dial = FakeTransport::Dial;
using Connection = ControllerTest;

// The form in which the password "secret" is expected in both the login and the reconnect request;
// the plain password is expected in neither.
constexpr std::string_view SecretDigest = "5eb65d433a752f20d1da4eb86c784c8a";

TEST_F(Connection, ALossIsRetriedOnceAndThePlayerGoesOnWhereHeWas) {
  // This time comes back as the 777 in the credentials below, so the ping has to be handled before
  // the loss.
  server.time = 777;
  server.sends(Command::Ping);
  server.drop();
  tick();

  const auto credentials = Payload().text("me").text(SecretDigest).i64(777).i32(604);
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(Command::Hello), IsRequest(Command::Provider),
                                                 IsRequest(SubCommand::Reconnect, credentials)));
  EXPECT_TRUE(isLoading());

  // An answer of 1 accepts the player again: the loading sign goes and the same screen object
  // stays current.
  server.sends(SubCommand::Reconnect, Payload().i8(1));
  EXPECT_FALSE(isLoading());
  EXPECT_EQ(controller().current.get(), screen.get());

  server.drop();
  tick();
  // The login made the first connect and the first loss the second. The accepted reconnect allows
  // a new automatic try, which makes the third.
  EXPECT_EQ(server.transport.connects, 3) << "the next loss has an automatic try of its own";
}

TEST_F(Connection, AfterAReconnectOnlyTheListOnScreenAcceptsRefreshes) {
  for (const auto screenId : {ScreenId::RoomList, ScreenId::TableList, ScreenId::Table}) {
    auto& game = controller();
    game.screenId = screenId;
    // All flags start as true, so each check below shows what the reconnect cleared. The room list
    // keeps `isJoinGame`, the table list keeps `isJoinRoom`, and the table keeps none of the four.
    game.isJoinGame = game.isJoinRoom = game.isSendJoinTable = game.isPlayGame = true;
    server.drop();
    tick();
    server.sends(SubCommand::Reconnect, Payload().i8(1));
    EXPECT_EQ(game.isJoinGame, screenId == ScreenId::RoomList);
    EXPECT_EQ(game.isJoinRoom, screenId == ScreenId::TableList);
    EXPECT_FALSE(game.isSendJoinTable || game.isPlayGame);
  }
}

// No reconnect is ever answered here, so the one automatic try is not renewed: five losses still
// give two connects, the login's and a single retry.
TEST_F(Connection, AHostThatAcceptsAndClosesIsNotRedialled) {
  for (int i = 0; i < 5; ++i) {
    server.drop();
    tick();
  }
  EXPECT_EQ(server.transport.connects, 2);
}

TEST_F(Connection, ALongFailedTryShowsTheDialogAtOnceAndItsButtonTriesAgain) {
  server.transport.dial = Dial::Hang;
  server.drop();
  // The try has hung for 40 seconds, yet asking for a reconnect by hand starts no second one and
  // no dialog appears while it is still open.
  player.advance(40);
  controller().reConnectServer();
  EXPECT_EQ(server.transport.connects, 2) << "one try at a time";
  EXPECT_FALSE(player.sees(DisconnectText));

  // After so long a wait the failure brings up the dialog within a tick. The tap on its button
  // below depends on that.
  server.transport.finishConnect(false);
  tick();
  EXPECT_FALSE(isLoading());

  server.transport.dial = Dial::Accept;
  player.tap("Đồng ý");
  EXPECT_THAT(server.takeRequests(), ElementsAre(_, _, IsRequest(SubCommand::Reconnect)));
}

// The try fails after 9 seconds, too soon for the dialog to follow at once. The dialog appears
// between 29.5 and 30.5 seconds after the failure, and declining it leads to the login screen.
TEST_F(Connection, AShortFailedTryLeavesTheDialogToTheSilenceRule) {
  server.transport.dial = Dial::Hang;
  server.drop();
  player.advance(9);
  server.transport.finishConnect(false);
  EXPECT_FALSE(player.waitsFor(DisconnectText, 29.5F));
  EXPECT_TRUE(player.waitsFor(DisconnectText, 1));

  player.tap("Huỷ");
  EXPECT_TRUE(showsLoginScreen());
}

// The player of the last session must not be logged in again from the login screen, so even 40
// seconds after the loss the only connect is the first one.
TEST_F(Connection, ADialogOfTheLoginScreenDoesNotReconnectAsTheLastPlayer) {
  controller().screenId = ScreenId::Login;
  screen->openDialog(make<CallHelpDialog>(nullptr));
  server.drop();
  player.advance(40);
  EXPECT_EQ(server.transport.connects, 1);
}

TEST_F(Connection, ARefusedReconnectAndTheServersGoodbyeLeadToTheLoginScreen) {
  for (const auto subCommand : {SubCommand::Reconnect, SubCommand::DisconnectByServer}) {
    // Each round ends on the login screen with the socket closed, so the next one needs a new
    // login and a new screen.
    logIn();
    show(make<PlainScreen>());
    server.sends(subCommand, Payload().i8(0));
    EXPECT_TRUE(showsLoginScreen());
    EXPECT_FALSE(server.transport.socketReady());
  }
}

TEST_F(Connection, LogOutEndsOnceTheRequestIsWritten) {
  controller().logOut();
  // The second call must add neither a request nor a second return to the login screen; the single
  // `LogOut` and the build count below verify both.
  controller().logOut();
  player.frame();
  EXPECT_TRUE(showsLoginScreen());

  player.advance(40);
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(Command::LogOut)));
  EXPECT_EQ(server.transport.connects, 1);
  // One build comes from the constructor and one from the callback given to `setMenuScreen`, so
  // the player returned exactly once.
  EXPECT_EQ(loginScreen->builds, 2);
  EXPECT_TRUE(loginScreen->returned);
  EXPECT_EQ(player.texts(), std::vector<std::string>{"Bấm"});
}

TEST_F(Connection, LogOutWaitsOneSecondForAServerThatDoesNotRead) {
  // The request can't be written now, so the client gives up waiting between 0.9 and 1.1 seconds
  // and closes the socket itself.
  server.transport.stalled = true;
  controller().logOut();
  player.advance(0.9F);
  EXPECT_FALSE(showsLoginScreen());
  player.advance(0.2F);
  EXPECT_TRUE(showsLoginScreen());
  EXPECT_FALSE(server.transport.socketReady());
}

TEST_F(Connection, LogOutCancelsAReconnect) {
  server.transport.dial = Dial::Hang;
  server.drop();
  tick();
  controller().onDisConnectByUser();
  // The attempt succeeds only after the player has left. This late success must not send a
  // reconnect request or take him off the login screen.
  server.transport.finishConnect(true);
  player.advance(40);
  EXPECT_THAT(server.takeRequests(), IsEmpty());
  EXPECT_THAT(server.transport.dropped, IsEmpty());
  EXPECT_TRUE(showsLoginScreen());
}

TEST_F(Connection, LogOutLeavesNothingOfTheSession) {
  // Stands for any value kept in a static for one session: it is changed to 1 and has to be back
  // at its initial 7 after the log out.
  static SessionValue<int> screensStatic(7);
  screensStatic = 1;
  auto& game = controller();
  const Weak<PlainScreen> sideScreen = show(make<PlainScreen>());
  sideScreen->openSideDialog(make<CallHelpDialog>(nullptr));
  game.addDialog("shown");
  tick();
  game.showPopup("waiting");
  game.addLoading();
  game.addDialogYesNo({.inviter = "an"});
  game.pendingItemId = 5;
  game.currentRoom = std::make_shared<Room>();
  // Only queued, so it is still unhandled when the session ends. Its text must not turn up on the
  // login screen.
  server.queues(Command::ServerMessage, Payload().text("late"));

  game.onDisConnectByUser();
  // Several ticks, so that anything put off until later has the chance to show itself.
  tick(3);

  // Empty weak handles prove that both screens were destroyed and not merely hidden.
  EXPECT_FALSE(screen || sideScreen || isCovered() || isLoading());
  EXPECT_EQ(player.texts(), std::vector<std::string>{"Bấm"});
  EXPECT_EQ(game.getPlayer().getNick() + game.getPlayer().getPassword(), "");
  EXPECT_EQ(game.pendingItemId, -1);
  EXPECT_EQ(game.currentRoom, nullptr);
  EXPECT_THAT(game.invitationQueue, IsEmpty());
  EXPECT_EQ(*screensStatic, 7);

  // From here on the login screen has to be usable: it takes taps, and new popups and notices
  // still get through.
  EXPECT_NE(input::Keyboard::getInstance(), nullptr);
  player.tap("Bấm");
  EXPECT_EQ(loginScreen->taps, 1);
  game.showPopup("Sai mật khẩu");
  game.showNotice("notice");
  EXPECT_TRUE(player.waitsFor("Sai mật khẩu") && player.waitsFor("notice"));
}

TEST_F(Connection, ALoginStartsFromAFreshPlayerAndIsUnderWayUntilALoss) {
  auto& game = controller();
  game.screenId = ScreenId::Login;
  // The fixture's connection is still open, so this login replaces it. The name goes out in lower
  // case, "AnH" as "anh", and the old balance is reset to 0.
  game.onLoginClick("AnH", "secret", "device", false);
  EXPECT_TRUE(game.isConnecting) << "although the old connection has just closed";
  EXPECT_EQ(game.ownInfo().money, 0);
  const auto login = Payload().text("anh").text(SecretDigest).i32(914).text("").text("").flag(false).text("");
  EXPECT_THAT(server.takeRequests(), ElementsAre(_, _, IsRequest(SubCommand::Login, login)));

  server.transport.dial = Dial::Refuse;
  // With the dial refused the callback must not run, and neither the connecting state nor the
  // password may remain.
  game.connectForLogin([] { FAIL() << "there is no connection to log in on"; });
  EXPECT_FALSE(game.isConnecting);
  EXPECT_EQ(game.getPlayer().getPassword(), "");
}

}  // namespace
