/*
 * Drives the invite dialog as a player would and checks the requests that reach the server. Only
 * "me" is seated at first; open() then brings up the dialog and answers with two lists, one for
 * each tab. Tests tick cards by display name, and the requests must carry the nick.
 */
#include "table/dialogs/InviteLayer.h"
#include "tests/table/dialogs/TableDialogTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Inviting : public TableDialogTest {
 protected:
  void SetUp() override {
    TableDialogTest::SetUp();
    joinTable(GameId::TienLenMienNam, {.players = {{"me", 0}}});
  }

  /// Each one's display name is his nick with an exclamation mark.
  static Payload listOf(const std::vector<std::string>& nicks) {
    // The count goes first, then the fields of each player in fixed order. "an" is shown as "an!",
    // so a test can tell the name on the card from the nick that is sent.
    Payload list;
    list.i16(std::ssize(nicks));
    for (const auto& nick : nicks) list.text(nick).i64(25'000).i32(3).i16(2).i8(0).text(nick + "!").i32(0);
    return list;
  }

  // Consumes the list request, so a later takeRequests() holds only what the test itself caused.
  void open() {
    player.tap(picture::InviteSeatButton);
    EXPECT_THAT(server.nextRequest(), IsRequest(Command::ListInviteWaitRoom, Payload().i16(TableId)));
    send(Command::ListInviteWaitRoom, listOf({"an", "binh", "chi", "nguyenvan"}));
    send(SubCommand::ListInviteFriends, listOf({"dung", "em"}));
  }

  bool isOpen() const { return player.find<InviteLayer>() != nullptr; }
  static auto invites(const std::string& nick) { return IsRequest(Command::Invite, Payload().text(nick)); }
};

// The second tap on "binh!" unticks him, which leaves two marks. Chi was ticked before an, yet an
// is invited first. Once invitations are out, the seat button answers with a waiting time.
TEST_F(Inviting, TheTickedPlayersAreInvitedInListOrder) {
  open();
  EXPECT_TRUE(player.sees("nguyenva..."));
  for (const auto* name : {"chi!", "binh!", "an!", "binh!"}) player.tap(name);
  EXPECT_EQ(player.countPictures(picture::ChosenMark), 2);
  player.tap("MỜI");

  EXPECT_THAT(server.takeRequests(), ElementsAre(invites("an"), invites("chi")));
  EXPECT_TRUE(tableIsLive());
  player.tap(picture::InviteSeatButton);
  EXPECT_TRUE(player.seesPartOfText("giây nữa mới được mời."));
}

// The tick on an survives the change of tab but isn't sent from the friends' tab, where pressing
// invite with no tick keeps the dialog open.
TEST_F(Inviting, OnlyTheShownTabCounts) {
  open();
  player.tap("an!");
  player.tap("BẠN BÈ");
  EXPECT_EQ(player.countPictures(picture::ChosenMark), 0);
  player.tap("MỜI");
  ASSERT_TRUE(isOpen());

  player.tap("PHÒNG CHỜ");
  EXPECT_EQ(player.countPictures(picture::ChosenMark), 1);
  player.tap("BẠN BÈ");
  player.tap("em!");
  player.tap("MỜI");
  EXPECT_THAT(server.takeRequests(), ElementsAre(invites("em")));
}

// Reopening in each round proves that no pause began, as open() expects a fresh list request.
TEST_F(Inviting, LeavingItSendsNothingAndStartsNoPause) {
  const std::function<void()> closers[] = {[&] { player.tap("HUỶ"); }, [&] { player.back(); },
                                           [&] { player.tap(Outside); }};
  for (const auto& close : closers) {
    open();
    player.tap("an!");
    close();
    EXPECT_TRUE(tableIsLive());
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    EXPECT_THAT(controller().inviteRoomList, IsEmpty());
  }
}

TEST_F(Inviting, ATapOnACardWhoseListHasJustEmptiedTicksNobody) {
  open();
  // Empties the list behind cards that are still drawn, so the tap finds no entry to tick.
  controller().inviteRoomList.clear();
  player.tap("chi!");
  EXPECT_EQ(player.countPictures(picture::ChosenMark), 0);
  player.tap("MỜI");
  EXPECT_FALSE(isOpen());
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(Inviting, NobodyIsInvitedOnceThePlayerIsPutOut) {
  open();
  player.tap("an!");
  kick();
  // The notice of the kick has to be closed before the invite button beneath it is tapped.
  player.tap("Đóng");
  player.tap("MỜI");
  EXPECT_FALSE(isOpen());
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(Inviting, RefusalsCanBeReadAndClosedOverTheDialog) {
  open();
  send(Command::Invite, Payload().text("0").text("an"));
  EXPECT_TRUE(player.sees("an không thể chơi lúc này."));
  player.tap("Đóng");
  send(Command::RefuseInvite, Payload().i32(0).text("binh"));
  EXPECT_TRUE(player.sees("binh không muốn đánh."));
  player.tap("Đóng");
  tick();

  player.tap("chi!");
  player.tap("MỜI");
  EXPECT_THAT(server.takeRequests(), ElementsAre(invites("chi")));
}

}  // namespace
