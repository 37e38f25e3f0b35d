// A drop, a kick and a forced log-out, on every screen and with every dialog open.

#include "Base/GenericDialogs.h"
#include "controller/RunTextLayer.h"
#include "tests/support/Places.h"

namespace {

// Each test gets a client of its own, already taken to the place under test, so an interruption at
// one place cannot affect the next.
class Interrupted : public testing::TestWithParam<support::Place> {
 protected:
  void SetUp() override { GetParam().reach(visit); }
  bool placeShows() const { return GetParam().shows(visit.player); }

  /// Without the stand-in's greeting, which would run across the head of nearly every picture.
  void photograph() {
    const auto notice = visit.player.find<RunTextLayer>();
    if (notice) notice->setVisible(false);
    visit.player.screenshot("place-" + GetParam().name);
    if (notice) notice->setVisible(true);
  }

  support::Visit visit;
};

TEST_P(Interrupted, ByADrop) {
  const bool isSignedIn = controller().screenId != ScreenId::Login;
  // The message makes a client without a connection open one, so that the login screen too has a
  // line to lose.
  visit.receive(Command::Ping);
  visit.server.drop();
  visit.server.settle();
  // Only a signed-in client has a session to go back to, so only it dials again.
  ASSERT_EQ(visit.server.transport.socketReady(), isSignedIn);
  EXPECT_TRUE(placeShows()) << "a reconnect leaves the player where he was";

  if (isSignedIn) {
    // The second drop meets a refused dial, so the client runs out of attempts and shows its
    // dialog. The line must accept again before the tap, which asks for a new connection.
    visit.server.transport.dial = FakeTransport::Dial::Refuse;
    visit.server.drop();
    ASSERT_TRUE(visit.player.advanceUntil([&] { return visit.player.find<DisConnectDialog>() != nullptr; }, 40));
    visit.server.transport.dial = FakeTransport::Dial::Accept;
    visit.tap("Đồng ý");
    ASSERT_TRUE(visit.server.transport.socketReady());
  }
  visit.expectWorkingClient();
}

TEST_P(Interrupted, ByAKick) {
  photograph();
  if (controller().tableLayer) {
    // The server gives up its own table before it sends the kick, so that both sides agree that
    // the player has no seat.
    visit.serverTable().close();
    visit.server.session().send(standin::Command::Kick, Payload().i8(1));
    visit.server.session().feature<standin::Rooms>().sendTables();
    ASSERT_TRUE(visit.player.advanceUntil([] { return !controller().tableLayer; }));
    visit.server.settle();
    ASSERT_TRUE(visit.player.sees("Bị đuổi khỏi bàn."));
    visit.tap("Đóng");
    // Equality checks both ways: the invitation must still show, and every other place at a table
    // must be gone.
    EXPECT_EQ(placeShows(), GetParam().name == "tableInvited") << "only an invitation outlives the table";
  } else {
    visit.receive(Command::Kick, Payload().i8(1));
    EXPECT_TRUE(placeShows()) << "a kick means nothing away from a table";
  }
  visit.expectWorkingClient();
}

TEST_P(Interrupted, ByAForcedLogOut) {
  visit.receive(SubCommand::DisconnectByServer);
  EXPECT_FALSE(visit.server.transport.socketReady());
  // A place without steps is the login screen itself, the one place that should still show after a
  // log-out.
  EXPECT_EQ(placeShows(), GetParam().steps.empty()) << "only the login screen is left";
  visit.expectWorkingClient();
}

INSTANTIATE_TEST_SUITE_P(Everywhere, Interrupted, testing::ValuesIn(support::places()),
                         testing::PrintToStringParamName());

}  // namespace
