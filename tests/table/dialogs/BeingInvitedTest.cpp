/*
 * Follows an invitation from the server's message to its answer while the player is in the lobby,
 * the room list or the table list. Accepting on a list sends one join request, and the reply then
 * seats the player; refusing sends a refusal, and a tap outside sends nothing. The controller
 * remembers the room and table of the join under way, so the tests look for ids that are left
 * over, overwritten or not put back.
 */
#include "table/dialogs/InviteMeDialog.h"
#include "tests/lobby/lists/ListsTest.h"
#include "tests/support/TableTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BeingInvited : public ListsTest {
 protected:
  void invite(const std::string& inviter, int roomId, int tableId, std::int64_t bet = 1000) {
    // The percent sign in the room name must come through to the question unchanged.
    server.sends(Command::Invite, Payload().text(inviter).i16(roomId).i16(tableId).text("Sảnh 100%").i64(bet));
  }

  static auto joins(int roomId, int tableId) {
    return IsRequest(Command::JoinTable, Payload().i16(roomId).i16(tableId).text(""));
  }

  void expectSeatAt(int roomId, int tableId) {
    EXPECT_THAT(server.takeRequests(), ElementsAre(joins(roomId, tableId)));
    // The same reply is sent whatever was asked for, so the ids checked below must come from the
    // invitation that was accepted.
    server.sends(Command::JoinTable, Seating{}.reply());
    EXPECT_EQ(table().tableId, tableId);
    EXPECT_EQ(controller().currentTableId(), tableId);
    EXPECT_EQ(controller().currentRoom->roomId, roomId);
    EXPECT_FALSE(player.find<InviteMeDialog>());
  }
};

TEST_F(BeingInvited, AcceptingOnTheRoomListJoinsEvenAnUnlistedRoom) {
  openRooms();
  // Room 99 is not among the listed rooms, and the bet is too large for 32 bits.
  invite("an", 99, 5, 5'000'000'000);
  EXPECT_TRUE(player.sees("an mời bạn đánh phòng Sảnh 100% - Cược 5000000000"));
  player.tap("Đồng ý");
  expectSeatAt(99, 5);
}

TEST_F(BeingInvited, AcceptingOnTheTableListMovesToTheInvitersRoomAndTable) {
  openTableList(openTables(3));
  // Plants the id of another table, which the accepted invitation has to replace.
  controller().tableId = 101;
  invite("an", 9, 5);
  player.tap("Đồng ý");
  expectSeatAt(9, 5);
}

TEST_F(BeingInvited, ARefusedJoinPutsThePreviousRoomBack) {
  openTableList(openTables(3));
  invite("an", 9, 5);
  player.tap("Đồng ý");
  // Drops the first join, because expectSeatAt demands that exactly one is waiting.
  server.takeRequests();
  server.sends(Command::JoinTable, Payload().i8(0));
  // Accepting had already switched to the inviter's room, so the refusal has to undo that.
  EXPECT_EQ(controller().currentRoom->roomId, RoomId);

  invite("an", RoomId, 102);
  player.tap("Đồng ý");
  expectSeatAt(RoomId, 102);
}

TEST_F(BeingInvited, EachInvitationKeepsItsOwnInviterAndTable) {
  openRooms();
  invite("an", 8, 1);
  invite("binh", 9, 2);
  // The later invitation lies on top, so "binh" is refused first and the one from "an" is answered
  // after it.
  player.tap("Từ chối");
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::RefuseInvite, Payload().i32(0).text("binh")));
  player.tap("Đồng ý");
  expectSeatAt(8, 1);
}

TEST_F(BeingInvited, ASecondAcceptanceDoesNotRedirectTheJoinUnderWay) {
  openRooms();
  invite("an", 8, 1);
  invite("binh", 9, 2);
  player.tap("Đồng ý");
  // This accepts the invitation from "an" while the join to room 9 awaits its reply. It must
  // neither send a second request nor change the ids kept for the first.
  player.tap("Đồng ý");
  expectSeatAt(9, 2);
}

TEST_F(BeingInvited, AcceptingInTheLobbyLeavesNoJoinPending) {
  invite("an", 8, 1);
  player.tap("Đồng ý");
  EXPECT_THAT(server.takeRequests(), IsEmpty());
  // A flag left set here would make the client wait for a reply to a join it never sent.
  EXPECT_FALSE(controller().isSendJoinTable || controller().isPlayGame || controller().directJoin);
  EXPECT_FALSE(lobby->controlDisabled);
}

TEST_F(BeingInvited, EachAnswerClicks) {
  openRooms();
  // Accepting comes last because it starts a join, which would still be pending in a further pass.
  for (const auto* answer : {"Từ chối", "Từ chối tất cả", "Đồng ý"}) {
    invite("an", 8, 1);
    player.tap(answer);
    EXPECT_TRUE(player.heard(sound::Click)) << answer;
    EXPECT_FALSE(player.find<InviteMeDialog>()) << answer;
  }
}

TEST_F(BeingInvited, RefusingAllAndIgnoring) {
  openRooms();
  invite("an", 8, 1);
  player.back();
  // Back does not dismiss an invitation; only an answer or the tap outside does.
  ASSERT_TRUE(player.find<InviteMeDialog>());
  player.tap(Point{20, 150});
  EXPECT_FALSE(player.find<InviteMeDialog>());
  EXPECT_THAT(requestsAfter(1), IsEmpty());
  EXPECT_FALSE(controller().roomScreen->controlDisabled);

  invite("an", 8, 1);
  player.tap("Từ chối tất cả");
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(SubCommand::RejectInvites, Payload())));
}

}  // namespace
