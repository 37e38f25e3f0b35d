/*
 * Plays whole sessions through the real screens: guest play, sign-in, restart, lost connection and
 * log-out. Tests change how the fake transport behaves, then let time pass and look at the
 * controller, the current screen and the connect count. The two helpers bring a session to the
 * disconnect dialog and check that a finished one stays finished.
 */
#include "Base/GenericDialogs.h"
#include "lobby/login/MenuLayer.h"
#include "tests/support/StandInTest.h"

namespace {

using testing::Contains;

/// The real screens against the stand-in, from a login to its end.
class Session : public StandInTest {
 protected:
  void loseConnectionUntilAsked() {
    // Dials must be refused before the drop, or a reconnect could succeed and the dialog would not
    // come up. They are accepted again afterwards so that the player's choice decides the outcome.
    server.transport.dial = FakeTransport::Dial::Refuse;
    server.drop();
    ASSERT_TRUE(player.advanceUntil([this] { return player.find<DisConnectDialog>() != nullptr; }, 40));
    server.transport.dial = FakeTransport::Dial::Accept;
  }

  void expectIdleLoginScreen() {
    // An unchanged count after the wait shows that no reconnect is still running behind the login
    // screen.
    const int connects = server.transport.connects;
    player.advance(40);
    EXPECT_EQ(controller().current.get(), player.find<MenuLayer>());
    EXPECT_FALSE(controller().mainScreen);
    EXPECT_FALSE(server.transport.socketReady());
    EXPECT_EQ(server.transport.connects, connects);
  }
};

TEST_F(Session, AGuestAndARestartedClientBothReachTheLobby) {
  MenuLayer::install();
  player.tap(picture::QuickPlayButton);
  ASSERT_TRUE(server.settle());
  EXPECT_THAT(controller().ownNick(), testing::StartsWith("khach"));
  controller().logOut();
  player.advance(1);

  signIn("binhan");
  // The fresh client gets no tap or typing after this, so it has to sign in from what the last one
  // stored.
  restart();
  MenuLayer::install();
  ASSERT_TRUE(server.settle());
  EXPECT_TRUE(controller().mainScreen);
  EXPECT_EQ(controller().ownInfo().money, server.portal().open("binhan").money);
}

TEST_F(Session, TheDisconnectDialogReconnectsIntoTheSameLobbyOrGivesUp) {
  signIn();
  const auto lobby = controller().mainScreen;
  loseConnectionUntilAsked();
  tick();
  player.screenshot("login-disconnected");
  player.tap("Đồng ý");
  ASSERT_TRUE(server.settle());
  EXPECT_THAT(server.requests, Contains(IsRequest(SubCommand::Reconnect)));
  EXPECT_TRUE(lobby && controller().isLobbyCurrent());

  loseConnectionUntilAsked();
  player.back();
  EXPECT_FALSE(player.stage().quitting());
  expectIdleLoginScreen();
}

TEST_F(Session, ALogOutEndsOnTheLoginScreenAndLeaksNothingWhetherOrNotTheServerReads) {
  std::vector<std::size_t> nodesLeft;
  for (const bool silent : {false, true, false}) {
    signIn();
    server.transport.stalled = silent;
    controller().logOut();
    expectIdleLoginScreen();
    server.transport.stalled = false;
    nodesLeft.push_back(engine::Counted::liveCount());
  }
  // Compared with the first round, not with zero, because the login screen itself is still alive.
  EXPECT_THAT(nodesLeft, testing::Each(nodesLeft.front()));
}

}  // namespace
