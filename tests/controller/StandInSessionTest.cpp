/*
 * Drops the connection of a logged-in player and checks that the client asks to reconnect, rejoins
 * its game and then stays connected.
 */
#include "tests/support/StandInTest.h"

namespace {

using testing::Contains;
using StandInSession = StandInTest;

TEST_F(StandInSession, TheServerTakesThePlayerBackAfterALoss) {
  controller().onLoginClick("an", "secret", "device", false);
  ASSERT_TRUE(server.settle());
  controller().screenId = ScreenId::RoomList;

  server.drop();
  ASSERT_TRUE(server.settle());

  EXPECT_THAT(server.requests, Contains(IsRequest(SubCommand::Reconnect)));
  EXPECT_TRUE(controller().isJoinGame);
  // Twice the silence that would bring up the dialog.
  player.advance(60);
  EXPECT_EQ(controller().childByTag(tag::Disconnect), nullptr) << "its pings keep the dialog away";
}

}  // namespace
