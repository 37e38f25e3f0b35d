#include <gmock/gmock.h>

#include "standin/tables/Invitations.h"
#include "tests/standin/tables/Sitting.h"

namespace standin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// GoogleTest builds a new fixture for each test, so each one starts with its own portal and a
// session that is logged in and has chosen the game, but has no seat.
class AtATable : public testing::Test, public Sitting {
 protected:
  AtATable() : Sitting(Game::TienLenMienNam) {}

  std::vector<Command> invite(const Account& guest) { return send(Command::Invite, Writer().text(guest.nick)); }

  /// The player is the master of the first `guests` residents.
  void host(int guests) {
    // With no computer players at the table, the player who joins is its master, which the
    // invitations and settings in these tests rely on.
    join(0);
    // An invited resident who is offline does not come, so they are put online before the first
    // invitation.
    for (Account* resident : portal.residents()) resident->isOnline = true;
    for (int guest = 0; guest < guests; ++guest) invite(resident(guest));
  }

  Account& resident(int number) { return *portal.residents().at(number); }
};

TEST_F(AtATable, PlayNowNamesTheTableBeforeItSeatsAndLeavingEndsOnTheList) {
  EXPECT_THAT(send(Command::PlayNow), ElementsAre(Command::PlayNow, Command::JoinTable));
  // The fields must be read in the order in which they were written. They are compared before
  // leaving, because table() throws once the player has no seat.
  Reader offer = last(Command::PlayNow);
  EXPECT_TRUE(offer.flag());
  EXPECT_EQ(offer.i32(), 1);
  EXPECT_EQ(offer.i32(), table().id());
  EXPECT_EQ(offer.i64(), table().bet());
  EXPECT_THAT(view.seats, SizeIs(4));

  // The request carries -1 instead of the table's id and still ends the stay.
  EXPECT_THAT(send(Command::ExitTable, Writer().i16(-1)), ElementsAre(Command::ExitTable, Command::RefreshTables));
  EXPECT_FALSE(view.seats.contains(Nick));
  EXPECT_FALSE(isSeated());
}

TEST_F(AtATable, AJoinIsRefusedWithAReason) {
  // A refusal is the JoinTable reply followed by a text with the reason. Each call below changes
  // the setup so that a different check has to refuse.
  const auto expectRefused = [&](int roomId, int tableId, const char* password) {
    EXPECT_THAT(send(Command::JoinTable, Writer().i16(roomId).i16(tableId).text(password)),
                ElementsAre(Command::JoinTable, Command::ServerText));
    EXPECT_FALSE(isSeated());
  };
  expectRefused(99, 1, "");
  expectRefused(1, -1, "");
  listing().password = "abc";
  // One letter is wrong here. The later calls give the right password, so that the full table and
  // then the missing chip are what refuses them.
  expectRefused(1, 1, "abd");
  listing().players = SeatsPerTable;
  expectRefused(1, 1, "abc");
  listing().players = 1;
  session.account().money = listing().bet * BetsToSit - 1;
  expectRefused(1, 1, "abc");
  send(Command::PlayNow);
  EXPECT_FALSE(last(Command::PlayNow).flag());

  // The balance is now exactly bet * BetsToSit, which shows that the limit itself is enough to sit
  // down.
  ++session.account().money;
  send(Command::JoinTable, Writer().i16(1).i16(1).text("abc"));
  EXPECT_TRUE(isSeated());
}

TEST_F(AtATable, ARequestForAnotherTableIsDropped) {
  join();
  EXPECT_THAT(send(Command::Ready, Writer().i16(table().id() + 1).flag(true)), IsEmpty());
}

TEST_F(AtATable, AComputerMasterBuzzesAndThenKicksAPlayerWhoNeverGetsReady) {
  join();
  EXPECT_EQ(await(Command::Buzz).text(), view.master);
  // The number tells why the player was removed: 1 for not getting ready, 2 for running out of
  // chips. A 0 answers a kick that was not allowed.
  EXPECT_EQ(await(Command::Kick).i8(), 1);
  EXPECT_EQ(commands.back(), Command::RefreshTables);
  EXPECT_EQ(count(Command::Start), 0);
  EXPECT_FALSE(isSeated());
}

TEST_F(AtATable, WhoeverRunsOutOfChipsGoes) {
  join(1);
  // The computer master sits on seat 0. Emptying his account makes him leave, the player becomes
  // master, and a newcomer brings the table back to two.
  table().seat(0).account->money = 0;
  await(Command::PlayerJoined);
  EXPECT_EQ(view.master, Nick);
  EXPECT_THAT(view.seats, SizeIs(2));

  session.account().money = 0;
  EXPECT_EQ(await(Command::Kick).i8(), 2);
  EXPECT_EQ(commands.back(), Command::RefreshTables);
}

TEST_F(AtATable, OnlyTheMasterRunsTheTable) {
  join();
  send(Command::Start, addressed());
  EXPECT_EQ(last(Command::Start).i8(), 0);
  send(Command::Kick, Writer().text(view.master));
  EXPECT_EQ(last(Command::Kick).i8(), 0);
  send(Command::SetTableBet, Writer().i32(500));
  EXPECT_EQ(last(Command::SetTableBet).i8(), -1);
  send(Command::Solo);
  EXPECT_FALSE(last(Command::Solo).flag());
  send(Command::SetTablePassword, Writer().i16(1).text("abc"));
  // The server's table is asked directly, so the test does not depend on how this refusal is
  // answered.
  EXPECT_FALSE(table().isLocked());
}

TEST_F(AtATable, TheMasterSetsTheBetAfterWhichAllGetReadyAgain) {
  host(2);
  // Lets a guest get ready under the old bet, so that the change has something to undo.
  await(Command::Ready);
  for (const int bet : {99, INT32_MAX}) {
    send(Command::SetTableBet, Writer().i32(bet));
    EXPECT_EQ(last(Command::SetTableBet).i8(), -1);
  }
  send(Command::SetTableBet, Writer().i32(500));
  Reader reply = last(Command::SetTableBet);
  EXPECT_EQ(reply.i8(), 0);
  EXPECT_EQ(reply.i32(), 500);
  // The Ready frame ahead of Start shows that readiness was renewed after the bet changed.
  EXPECT_THAT(send(Command::Start, addressed()), ElementsAre(Command::Ready, Command::Start, Command::Turn));
}

TEST_F(AtATable, NothingAboutTheSeatsOrTheBetChangesDuringARound) {
  host(1);
  deal();
  EXPECT_THAT(send(Command::Ready, addressed().flag(true)), IsEmpty());
  EXPECT_THAT(send(Command::SetTableBet, Writer().i32(500)), ElementsAre(Command::ServerText));
  // A lone Kick is the refusal; a kick that works sends ExitTable, as in the solo test. Likewise a
  // lone Invite below means that no PlayerJoined followed.
  EXPECT_THAT(send(Command::Kick, Writer().text(resident(0).nick)), ElementsAre(Command::Kick));
  EXPECT_THAT(invite(resident(1)), ElementsAre(Command::Invite));
  EXPECT_THAT(view.seats, SizeIs(2));
}

TEST_F(AtATable, SoloLeavesTwoAndNobodyWalksIntoALockedTable) {
  host(3);
  // Four sit at the table, so two must go before Solo is confirmed. The first guest stays.
  EXPECT_THAT(send(Command::Solo), ElementsAre(Command::ExitTable, Command::ExitTable, Command::Solo));
  EXPECT_EQ(last(Command::Solo).raw(2), (Bytes{1, 1}));
  EXPECT_THAT(invite(resident(5)), ElementsAre(Command::Invite));

  send(Command::SetTablePassword, Writer().i16(1).text("abc"));
  EXPECT_THAT(send(Command::Kick, Writer().text(resident(0).nick)), ElementsAre(Command::ExitTable));
  // Waiting for a ping just lets time pass, in which a stranger could have taken a free seat if
  // the table were not locked.
  await(Command::Ping);
  EXPECT_THAT(view.seats, SizeIs(1));
  // Even the master cannot start a round alone.
  send(Command::Start, addressed());
  EXPECT_EQ(last(Command::Start).i8(), 0);
}

TEST_F(AtATable, InvitedPlayersComeDeclineOrAreAway) {
  // The guests use up the invitations that are accepted before one is refused. The offline
  // resident(4) does not count, so the refusal falls on resident(5) and resident(6) comes again.
  host(Invitations::RefuseEvery - 1);
  send(Command::Kick, Writer().text(resident(2).nick));
  resident(4).isOnline = false;
  session.account().friends = {resident(0).nick, resident(4).nick};

  EXPECT_THAT(send(Command::WaitingPlayers, addressed()),
              ElementsAre(Command::WaitingPlayers, Command::InvitableFriends));
  // The three missing residents are the two still seated and the one offline; the kicked
  // resident(2) is waiting again. A friend who is offline is still listed as invitable, but one at
  // the table is not.
  EXPECT_EQ(last(Command::WaitingPlayers).i16(), std::ssize(portal.residents()) - 3);
  Reader friends = last(Command::InvitableFriends);
  EXPECT_EQ(friends.i16(), 1);
  EXPECT_EQ(friends.text(), resident(4).nick);

  invite(resident(4));
  EXPECT_EQ(last(Command::Invite).text(), "0");
  EXPECT_THAT(invite(resident(5)), ElementsAre(Command::InviteRefused));
  EXPECT_THAT(invite(resident(6)), ElementsAre(Command::PlayerJoined));
}

TEST_F(AtATable, APlayerWhoLingersOnTheListIsInvitedUnlessHeRefusesAll) {
  send(Command::JoinRoom, Writer().i8(2));
  Reader invitation = await(Command::Invite);
  const std::string inviter = invitation.text();
  // Kept in a variable because the table's id is the next number of the same reader, and the room
  // is needed twice.
  const int roomId = invitation.i16();
  send(Command::JoinTable, Writer().i16(roomId).i16(invitation.i16()).text(""));
  EXPECT_EQ(roomId, 2);
  EXPECT_EQ(view.master, inviter);

  send(Command::RefuseAllInvites);
  send(Command::JoinRoom, Writer().i8(2));
  // Twice the usual delay gives a second invitation ample time to arrive. The count covers the
  // whole test, so the first one is the 1.
  const Time later = session.now() + 2 * Invitations::InviteAfter;
  waitFor([&] { return session.now() > later; });
  EXPECT_EQ(count(Command::Invite), 1);
}

TEST_F(AtATable, ComputerPlayersAnswerButOnlyABuzzIsEchoed) {
  join(1);
  // An empty result means that the player's own words are not sent back. The Chat frame awaited
  // next is the computer player's answer.
  EXPECT_THAT(send(Command::Chat, addressed().text("chào")), IsEmpty());
  EXPECT_EQ(await(Command::Chat).text(), view.master);

  send(Command::Buzz);
  EXPECT_EQ(last(Command::Buzz).text(), Nick);

  EXPECT_THAT(send(Command::Emoticon, Writer().i32(3).text(view.master)), IsEmpty());
  Reader emoticon = await(Command::Emoticon);
  emoticon.i32();
  EXPECT_EQ(emoticon.text(), Nick);
  EXPECT_EQ(emoticon.text(), view.master);
}

}  // namespace
}  // namespace standin
