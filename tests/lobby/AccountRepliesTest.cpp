/*
 * Checks what the controller makes of the server's replies about money: the balance, the exchange
 * rates and the list of SMS top-ups. Each test sends replies with hand-built payloads and then
 * reads the controller's fields, along with the host calls and the screen where these should
 * change.
 */
#include "tests/lobby/LobbyTest.h"

namespace {

using testing::ElementsAre;
using AccountReplies = LobbyTest;

TEST_F(AccountReplies, ALowBalanceMakesTheOfferDue) {
  using enum EarnOffer;
  // The limit is 50'000, which is itself enough. A balance decides only while top-ups are offered,
  // but then in both directions, so Due can fall back to None. A rate list ignores that switch and
  // only moves Undecided to Due.
  const struct {
    Command reply;
    std::int64_t balance;
    bool offersTopUp;
    EarnOffer before;
    EarnOffer after;
  } rows[] = {
      {Command::OwnMoney, 49'999, true, None, Due},
      {Command::OwnMoney, 49'999, false, Undecided, Undecided},
      {Command::OwnMoney, 50'000, true, Due, None},
      {Command::ExchangeRates, 49'999, false, Undecided, Due},
      {Command::ExchangeRates, 49'999, false, None, None},
      {Command::ExchangeRates, 50'000, false, Undecided, Undecided},
  };
  logIn();
  for (const auto& row : rows) {
    controller().isShowBetting = row.offersTopUp;
    controller().earnOfferState = row.before;
    if (row.reply == Command::OwnMoney) {
      server.sends(row.reply, Payload().i64(row.balance));
    } else {
      // A rate list carries no balance, so the one to be judged has to be in place first.
      controller().ownInfo().money = row.balance;
      sendRates();
    }
    EXPECT_EQ(controller().earnOfferState, row.after) << "row " << &row - rows;
  }
}

TEST_F(AccountReplies, AnEmptyRateListAsksForAnAdAndAShortOneChangesNothing) {
  showFullLobby();
  // The count promises two rates but one follows. The list is dropped whole and the two earlier
  // rates stay.
  server.sends(Command::ExchangeRates, Payload().i8(2).text("cut"));
  EXPECT_THAT(controller().exchangeRates, ElementsAre("10.000", "20.000 chip"));

  server.sends(Command::ExchangeRates, Payload().i8(0));

  EXPECT_TRUE(controller().exchangeRates.empty());
  EXPECT_FALSE(controller().isShowBetting);
  EXPECT_THAT(host.takeCalls(), ElementsAre("showAd()"));
  EXPECT_TRUE(player.seesPicture(picture::MailButton));
}

TEST_F(AccountReplies, TheSmsListReplacesTheLastAndDropsWhatWaits) {
  logIn();
  server.sends(Command::SmsList, Payload().i8(1).text("old").text("OLD").i16(1));
  // Only queued, so the popup and the invitation are already waiting when the next tick handles
  // the reply.
  server.queues(Command::SmsList,
                Payload().i8(2).text("10k").text("NAP10").i16(8698).text("15k").text("NAP15").i16(87));
  controller().showPopup("stale");
  controller().invitationQueue.emplace_back();
  tick();

  EXPECT_TRUE(controller().smsListReady);
  EXPECT_THAT(controller().chargeMoney->labels, ElementsAre("10k", "15k"));
  EXPECT_THAT(controller().chargeMoney->syntaxes, ElementsAre("NAP10", "NAP15"));
  EXPECT_THAT(controller().chargeMoney->numbers, ElementsAre("8698", "87"));
  EXPECT_FALSE(player.sees("stale"));
  EXPECT_TRUE(controller().invitationQueue.empty());
}

}  // namespace
