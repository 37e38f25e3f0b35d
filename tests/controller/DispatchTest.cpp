/*
 * Checks how messages from the server are read and what they change: the balance, a pending item,
 * the list of players to invite and the texts on screen. Each test sends hand-built payloads,
 * whose fields have to stand in the order in which the client reads them, and then looks at the
 * controller's state. The recurring rule is that a message takes effect as a whole or not at all,
 * and that its meaning can depend on the game or on a use still pending.
 */
#include "tests/controller/ControllerTest.h"

namespace {

using testing::IsEmpty;
using Dispatch = ControllerTest;

TEST_F(Dispatch, AShortPayloadChangesNothingAndDropsOnlyItsOwnMessage) {
  // The amount needs four bytes and gets two. The text before it is complete but is not shown
  // either, so nothing may be applied until the whole message has been read.
  server.queues(SubCommand::ClaimFreeCoin, Payload().i32(0).text("cut short").i16(500));
  server.queues(Command::Extended, Payload().i8(0));
  // A good message behind two short ones shows that a failed read does not spoil those that
  // follow.
  server.sends(Command::ServerMessage, Payload().text("next"));
  EXPECT_EQ(controller().ownInfo().money, 1'000'000);
  EXPECT_FALSE(player.sees("cut short"));
  EXPECT_TRUE(player.sees("next"));
}

// Each row sends one command while one game is set; an empty text means that no dialog may open.
// The payload "f" is a refusal in the first four rows but not in `Phom`, which refuses with -1,
// and `DrawCard` with -1 is an error only in some of the games.
TEST_F(Dispatch, TheGameDecidesWhatASharedCommandMeans) {
  const auto minusOne = Payload().i8(-1);
  const struct {
    GameId game;
    Command command;
    Payload fields;
    std::string text;
  } rows[] = {
      {GameId::TienLenMienNam, Command::FireCard, Payload().text("f"), "Không đánh được"},
      {GameId::TienLenMienBac, Command::FireCard, Payload().text("f"), "Không đánh được"},
      {GameId::TienLenMienNamThuong, Command::FireCard, Payload().text("f"), "Không đánh được"},
      {GameId::Xam, Command::FireCard, Payload().text("f"), "Không đánh được"},
      {GameId::Xam, Command::FireCard, Payload().text("fa"), ""},
      {GameId::Xam, Command::DrawCard, minusOne, ""},
      {GameId::Phom, Command::FireCard, Payload().text("f"), ""},
      {GameId::Phom, Command::FireCard, minusOne, "Không đánh được"},
      {GameId::Phom, Command::DrawCard, minusOne, "Không thể rút"},
      {GameId::Phom, Command::EatCard, minusOne, "Không thể ăn"},
      {GameId::XiTo, Command::DrawCard, minusOne, "Không thể rút"},
      {GameId::Lieng, Command::DrawCard, minusOne, "Không thể rút"},
      {GameId::BaCay, Command::DrawCard, minusOne, ""},
      {GameId{5}, Command::FireCard, Payload().text("f"), ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(&row - rows);
    controller().gameid = row.game;
    server.sends(row.command, row.fields);
    EXPECT_TRUE(row.text.empty() ? player.all<OkDialog>().empty() : player.sees(row.text));
    // Clears the row's dialog, so that its text can't satisfy or spoil the next row.
    controller().removeAllDialog();
  }
}

TEST_F(Dispatch, AnAnswerChangesTheBalanceByWhatTheServerStatesAndARefusalIsAToast) {
  constexpr auto Most = std::numeric_limits<std::int64_t>::max();
  // Each balance starts from 1000: a claim of 500 gives 1500, and a bet of 400 gives 600. The last
  // row subtracts the smallest 64-bit number, which would overflow, so the balance has to stop at
  // the largest value.
  const struct {
    SubCommand subCommand;
    Payload rest;
    std::int64_t balance;
  } rows[] = {
      {SubCommand::ClaimFreeCoin, Payload().i32(500), 1500},
      {SubCommand::JoinBestEvent, Payload().i32(300), 700},
      {SubCommand::BetFootball, Payload().i32(1).i32(2).i32(400), 600},
      {SubCommand::BetLottery, Payload().i64(5'000'000'000), -4'999'999'000},
      {SubCommand::BetLottery, Payload().i64(-Most - 1), Most},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(&row - rows);
    controller().ownInfo().money = 1000;
    controller().isXUpdateMoneyPlayer = false;
    // A refusal carries the same fields as a success, amount included. Were it booked too, the
    // balance checked after the success would be off by that amount.
    server.sends(row.subCommand, Payload().i32(-1).text("refused").raw(row.rest.bytes()));
    EXPECT_TRUE(player.waitsFor("refused"));
    EXPECT_THAT(player.all<OkDialog>(), IsEmpty());

    server.sends(row.subCommand, Payload().i32(0).text("booked").raw(row.rest.bytes()));
    EXPECT_EQ(controller().ownInfo().money, row.balance);
    EXPECT_TRUE(controller().isXUpdateMoneyPlayer);
    player.tap("Đóng");
    // Lets the toast run out; otherwise the "refused" of this row could pass for that of the next.
    player.advance(3);
  }
}

TEST_F(Dispatch, AnItemIsUsedOnlyWhileItsUseIsPending) {
  auto& game = controller();
  game.pendingItemId = 7;
  // Answer 3 shows its text and ends the pending use, so the answer 1 that follows finds nothing
  // to apply.
  server.sends(Command::UseItem, Payload().i8(3).text("Hết hạn"));
  EXPECT_TRUE(player.sees("Hết hạn"));
  server.sends(Command::UseItem, Payload().i8(1));
  EXPECT_FALSE(game.isUpdateAvatar);

  // Zero is a valid item; -1 is what marks that none is pending.
  game.pendingItemId = 0;
  // Answer 2 leaves the use pending, so the answer 1 after it still applies the item and only then
  // resets the id to -1.
  server.sends(Command::UseItem, Payload().i8(2));
  server.sends(Command::UseItem, Payload().i8(1));
  EXPECT_EQ(game.ownInfo().avatarId, 0);
  EXPECT_TRUE(game.isUpdateAvatar);
  EXPECT_EQ(game.pendingItemId, -1);
}

TEST_F(Dispatch, OnlyAFlagOfOneMarksAnInvitablePlayerAsSignedInThroughTheSocialNetwork) {
  Payload list;
  list.i16(3);
  // The flag is the last field of each entry. The value 2 is included because a plain test for
  // nonzero would accept it.
  for (const int flag : {0, 1, 2}) list.text("p" + std::to_string(flag)).i64(0).i32(1).i16(-1).i8(0).text("").i32(flag);
  server.sends(Command::ListInviteWaitRoom, list);

  const auto& users = controller().inviteRoomList;
  ASSERT_EQ(users.size(), 3U);
  EXPECT_FALSE(users[0].socialAccount);
  EXPECT_TRUE(users[1].socialAccount);
  EXPECT_FALSE(users[2].socialAccount);
}

}  // namespace
