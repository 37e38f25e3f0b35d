/*
 * Tries invitations in both directions against the simulated server, whose computer players invite
 * and accept by themselves. As host, the player sends an invitation and waits for the guest to
 * take a seat; as guest, he waits on the table list until one arrives. Since the server acts in
 * its own time, each step advances until its result is seen.
 */
#include "shop/topup/NapXuLayer.h"
#include "table/dialogs/InviteMeDialog.h"
#include "tests/support/TableTest.h"

namespace {

class DialogsAtTheStandIn : public StandInTableTest {
 protected:
  /// The master of a table at which one computer player sits.
  void sitAsMaster() {
    // An empty table makes the player its first guest and so its master. The next line waits for
    // the computer player to join him.
    ASSERT_NO_FATAL_FAILURE(sitDown(GameId::Phom, [](standin::TableListing& listing) { listing.players = 0; }));
    ASSERT_TRUE(player.advanceUntil([] { return table().seated().size() == 2; }));
    ASSERT_TRUE(server.settle());
  }
};

TEST_F(DialogsAtTheStandIn, AnInvitedPlayerSitsDown) {
  ASSERT_NO_FATAL_FAILURE(sitAsMaster());
  player.tap(picture::InviteSeatButton);
  ASSERT_TRUE(server.settle());
  // A copy, because the nick is still needed after the invitation has gone and the list may have
  // changed.
  const InviteUser guest = controller().inviteRoomList.at(0);
  player.tap(guest.shortName());
  player.screenshot("table-invite-ticked");
  player.tap("MỜI");
  EXPECT_TRUE(player.advanceUntil([&] { return table().seatOf(guest.nick) != nullptr; }));
}

TEST_F(DialogsAtTheStandIn, AnAcceptedInvitationLeadsToThatTable) {
  ASSERT_NO_FATAL_FAILURE(openTableList());
  ASSERT_TRUE(player.advanceUntil([&] { return player.find<InviteMeDialog>() != nullptr; }, 60));
  player.screenshot("table-list-invited");
  player.tap("Đồng ý");
  ASSERT_TRUE(player.advanceUntil([] { return controller().tableLayer != nullptr; }));
  // The id is compared with the server's own table, as the client alone could agree with itself on
  // a wrong one.
  EXPECT_EQ(table().tableId, serverTable().id());
}

TEST_F(DialogsAtTheStandIn, ATopUpScreenLeftForAnInvitationDoesNotComeBackWithTheList) {
  ASSERT_NO_FATAL_FAILURE(openTableList());
  controller().showChargeMoneyScreen();
  ASSERT_TRUE(player.find<NapXuLayer>());
  // The invitation has to arrive while the top-up screen covers the list; up to 60 seconds are
  // allowed for it.
  ASSERT_TRUE(player.advanceUntil([&] { return player.find<InviteMeDialog>() != nullptr; }, 60));
  player.tap("Đồng ý");
  ASSERT_TRUE(player.advanceUntil([] { return controller().tableLayer != nullptr; }));

  player.back();
  // Confirms the question about leaving, after which the list returns and must come without the
  // top-up screen.
  player.tap("Đồng ý");
  ASSERT_TRUE(player.advanceUntil([] { return !controller().tableLayer; }));
  EXPECT_FALSE(player.find<NapXuLayer>());
}

}  // namespace
