// The client's own threads and a real socket, from the login screen on.

#include "tests/support/TableTest.h"

namespace {

using OverASocket = StandInTableTest;

TEST_F(OverASocket, ADropIsMendedAtTheTableAndALogOutAllowsAnotherLogin) {
  server.useSocket();
  sitDown(GameId::BaCay);
  server.requests.clear();
  server.drop();
  ASSERT_TRUE(server.settle());
  EXPECT_THAT(server.requests, testing::Contains(IsRequest(SubCommand::Reconnect)));
  player.tap("Sẵn sàng");
  EXPECT_TRUE(player.waitsFor("Lật hết", 20));

  controller().logOut();
  ASSERT_TRUE(player.waitsFor("Đăng nhập"));
  signIn("binh");
  EXPECT_THAT(server.requests, testing::Contains(IsRequest(Command::LogOut)));
  EXPECT_EQ(controller().player.getNick(), "binh");
}

}  // namespace
