#include <gmock/gmock.h>

#include "standin/tables/rules/Strength.h"
#include "tests/standin/tables/Sitting.h"

namespace standin {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Makes a condition for playUntil, which plays on until a move of this kind is due.
auto isA(Move::Kind kind) {
  return [kind](const Move& move) { return move.kind == kind; };
}

/// No card lies in two places, and the frames have told the client what the stand-in holds.
void expectAgreement(Sitting& sitting) {
  const Round& round = sitting.round();
  Cards all;
  for (const int number : round.seats()) {
    const Player& player = round.player(number);
    const TableView::Seat& seen = sitting.view.seats.at(player.account->nick);
    // Gathers hands, thrown cards and melds of one seat after another for the check of the deck
    // after the loop.
    all = flatten({all, player.hand, player.thrown, flatten(player.melds)});

    EXPECT_TRUE(seen.isDealtIn);
    EXPECT_GE(player.account->money, 0);
    EXPECT_EQ(seen.money, player.account->money);
    EXPECT_EQ(seen.thrown, player.thrown);
    // Compared in sorted order, because only the cards matter here and not how they are grouped.
    EXPECT_EQ(sorted(seen.melded), sorted(flatten(player.melds)));
    // The view may know no card that is not in the hand, and must know each card that has been
    // shown. For another player it may lie anywhere between the two.
    EXPECT_TRUE(holdsAll(player.hand, seen.hand) && holdsAll(seen.hand, player.shown));
    if (number == sitting.table().ownSeat()) {
      // The player's own hand has to match in its order as well.
      EXPECT_EQ(seen.hand, player.hand);
    }
  }
  // The deck has each card once, so a card gathered twice is not covered by it.
  EXPECT_TRUE(holdsAll(fullDeck(), all));
  EXPECT_EQ(sitting.view.pot, round.pot());
  // Between turns the view names nobody, which is an empty nick.
  EXPECT_EQ(sitting.view.turn, round.turn() == NoSeat ? "" : round.player(round.turn()).account->nick);
}

/// The client shows the buttons that the move needs.
void expectOffered(const TableView& view, const Move& move, const Round& round, Game game) {
  if (game == Game::Phom) {
    // Laying down is checked both ways: the button shows exactly when that move is due. The other
    // buttons are checked one way only, and may show although a different move is suggested.
    EXPECT_EQ(view.mayLayDown, move.kind == Move::LayDown);
    EXPECT_TRUE(view.mayEat || move.kind != Move::Eat);
  } else {
    EXPECT_EQ(view.onTable, round.onTable());
    EXPECT_TRUE(view.mayDeclare || move.kind != Move::Decline);
    EXPECT_TRUE(view.mayRaise || move.kind != Move::Raise);
  }
}

/// Now and then something other than the simplest move.
Move vary(Move move, const TableView& view, Random& random) {
  // The random source is seeded by the caller, so a failing seed plays the same way again.
  if (!random.chance(25)) return move;
  if (move.kind == Move::Decline) return {Move::Declare};
  if (move.kind == Move::Eat) return {Move::Draw};
  if (move.kind == Move::Follow && view.mayRaise) return {.kind = Move::Raise, .amount = random.between(1, 900)};
  // A Follow gets here only when raising is not possible. With cards on the table any remaining
  // move may become a pass, but with an empty table it is kept, as a leader is not allowed to
  // pass.
  if (move.kind == Move::Follow || move.kind == Move::Raise || !view.onTable.empty()) return {Move::Pass};
  return move;
}

class EveryGame : public testing::TestWithParam<NamedGame> {};

// The games are named by number because a test name may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(StandIn, EveryGame, testing::ValuesIn(Games),
                         [](const auto& row) { return std::to_string(static_cast<int>(row.param.game)); });

TEST_P(EveryGame, IsPlayedRoundAfterRoundWithoutLosingACardOrAChip) {
  constexpr int Rounds = 6;
  const Game game = GetParam().game;
  // Stops after the first seed that fails, so that its messages are not buried under those of the
  // others.
  for (int seed = 0; seed < 12 && !HasFailure(); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Sitting sitting(game, seed);
    Random random(seed);
    // The seed also picks the seat, which puts the player in different positions.
    sitting.join(seed % SeatsPerTable);
    const Chips chips = sitting.allChips();
    const Record before = sitting.session.account().records[game];

    for (int played = 0; played < Rounds; ++played) {
      sitting.deal();
      // Wait means that no further move is expected from the player in this round.
      for (Move move = sitting.awaitMove(); move.kind != Move::Wait && !HasFailure(); move = sitting.awaitMove()) {
        expectAgreement(sitting);
        expectOffered(sitting.view, move, sitting.round(), game);
        sitting.play(vary(move, sitting.view, random));
        // A ServerText is how a refused move is answered. Since each move here is meant to be
        // legal, the first refusal ends the test.
        ASSERT_EQ(sitting.count(Command::ServerText), 0);
      }
      expectAgreement(sitting);
      // Chips only change hands: the sum over everybody is the same after a round as before the
      // first.
      EXPECT_EQ(sitting.allChips(), chips);
      EXPECT_EQ(sitting.last(Command::Balance).i64(), sitting.session.account().money);
    }
    const Record after = sitting.session.account().records[game];
    // Each round has to be entered as either a win or a loss, so the two together grow by 6.
    EXPECT_EQ(after.wins + after.losses - before.wins - before.losses, Rounds);
    EXPECT_EQ(sitting.count(Command::Result), Rounds);
  }
}

TEST_P(EveryGame, EndsWhenThePlayerLetsEveryTurnRunOut) {
  Sitting sitting(GetParam().game);
  sitting.join();
  sitting.deal();
  sitting.awaitMove();
  // From here on the player sends nothing, and the round has to reach its end by the clock alone.
  // The half hour is just a bound for the waiting.
  const Time asked = sitting.session.now();

  sitting.waitFor([&] { return sitting.round().isOver(); }, std::chrono::minutes(30));

  EXPECT_GE(sitting.session.now() - asked, std::chrono::seconds(20));
  expectAgreement(sitting);
}

TEST_P(EveryGame, IsWatchedByWhoeverSitsDownWhileItRuns) {
  Sitting sitting(GetParam().game);
  // Set before joining, so the player arrives in the middle of a round.
  sitting.listing().isPlaying = true;
  EXPECT_THAT(sitting.join(), Contains(Command::Watch));
  sitting.await(Command::Result);

  // This demands that each seat of the round is dealt in. The watcher is therefore not among those
  // seats, and is looked up separately below.
  expectAgreement(sitting);
  EXPECT_FALSE(sitting.view.seats.at(Sitting::Nick).isDealtIn);
  sitting.deal();
  EXPECT_FALSE(sitting.own().hand.empty());
}

TEST_P(EveryGame, CostsTheBetToWalkOutOf) {
  Sitting sitting(GetParam().game);
  sitting.join();
  // Counted before the deal, so that the bet lost by leaving must turn up with somebody else.
  const Chips chips = sitting.allChips();
  const Account before = sitting.session.account();
  sitting.deal();

  EXPECT_THAT(sitting.send(Command::ExitTable, sitting.addressed()),
              ElementsAre(Command::ExitTable, Command::RefreshTables, Command::Balance));
  EXPECT_EQ(sitting.last(Command::Balance).i64(), before.money - sitting.listing().bet);
  EXPECT_EQ(sitting.session.account().records[GetParam().game].quits, before.records.at(GetParam().game).quits + 1);
  EXPECT_EQ(sitting.allChips(), chips);
}

TEST(DiscardRound, RefusesWhatIsNotALegalThrowOfTheHandInTurn) {
  Sitting sitting(Game::TienLenMienNam);
  sitting.join(0);
  sitting.deal();
  const Cards hand = sitting.own().hand;
  // A refusal is a Throw frame with the text "f", and the hand must come out of it unchanged.
  const auto expectRefused = [&](const Cards& cards) {
    const Cards before = sitting.own().hand;
    EXPECT_THAT(sitting.play({Move::Throw, cards}), ElementsAre(Command::Throw));
    EXPECT_EQ(sitting.last(Command::Throw).text(), "f");
    EXPECT_EQ(sitting.own().hand, before);
  };

  // In turn: no card at all, one card twice, two cards that do not go together, a card from
  // outside the hand, and a number that is no card.
  expectRefused({});
  expectRefused({hand[0], hand[0]});
  expectRefused({hand.front(), hand.back()});
  expectRefused({without(fullDeck(), hand)[0]});
  expectRefused({200});
  EXPECT_THAT(sitting.play({Move::Pass}), ElementsAre(Command::ServerText)) << "the leader must throw";

  EXPECT_THAT(sitting.play({Move::Throw, {hand[0]}}), ElementsAre(Command::Throw, Command::Turn));
  // The legal throw has passed the turn on, so the next throw is refused although the card is in
  // the hand.
  expectRefused({hand.back()});
}

TEST(DiscardRound, WhoDeclaresSamLeads) {
  Sitting sitting(Game::Sam);
  sitting.join();
  sitting.deal();

  sitting.play({Move::Declare});
  Reader answer = sitting.last(Command::SamAnswer);
  EXPECT_EQ(answer.text(), Sitting::Nick);
  EXPECT_FALSE(answer.flag()) << "true is the badge of one who declines";
  EXPECT_EQ(sitting.await(Command::Turn).text(), Sitting::Nick);
}

TEST(PhomRound, RefusesMovesOutOfStep) {
  Sitting sitting(Game::Phom);
  sitting.join();
  // The refusal comes back under the command of the move itself, with a status: -1 for throwing,
  // eating and drawing, 0 for laying down.
  const auto expectRefused = [&](const Move& move, Command command, int status) {
    EXPECT_THAT(sitting.play(move), ElementsAre(command));
    EXPECT_EQ(sitting.last(command).i8(), status);
  };

  // Before drawing, the player may not throw, and there is nothing to eat at this point. After
  // drawing, a second draw and an early laying down are refused.
  sitting.playUntil(isA(Move::Draw));
  expectRefused({Move::Throw, {sitting.own().hand.back()}}, Command::Throw, -1);
  expectRefused({Move::Eat}, Command::Eat, -1);
  EXPECT_THAT(sitting.play({Move::Draw}), ElementsAre(Command::Draw, Command::ArrangeHand));
  expectRefused({Move::Draw}, Command::Draw, -1);
  expectRefused({Move::LayDown}, Command::LayDown, 0);

  // playUntil hands back the move that is due without playing it, so the outer call does the
  // eating. The eaten card is then the last one shown, and it may not be thrown away.
  sitting.play(sitting.playUntil(isA(Move::Eat)));
  expectRefused({Move::Throw, {sitting.own().shown.back()}}, Command::Throw, -1);

  Move layDown = sitting.playUntil(isA(Move::LayDown));
  // Puts one card into the meld twice, which makes the choice invalid while its size stays the
  // same.
  layDown.melds[0][0] = layDown.melds[0][1];
  expectRefused(layDown, Command::LayDown, 0);
}

TEST(PhomRound, ChecksChosenMeldsAndNamesTheCardsToSend) {
  Sitting sitting(Game::Phom);
  sitting.join();
  // Waits for a laying down that also leaves cards to send, as otherwise the last part of the
  // answer would be empty.
  const Move move = sitting.playUntil([](const Move& due) { return due.kind == Move::LayDown && !due.cards.empty(); });
  const auto check = [&](const Cards& cards) {
    Writer fields;
    sitting.send(Command::CheckMelds, writeCards(fields, cards));
    return sitting.last(Command::CheckMelds);
  };

  EXPECT_FALSE(check({move.melds[0][0], move.melds[0][1]}).flag());

  // The cards are sent without any borders between the melds. The answer has to find the same
  // groups again, followed by the cards that can be sent.
  Reader answer = check(flatten(move.melds));
  ASSERT_TRUE(answer.flag());
  ASSERT_EQ(answer.i8(), std::ssize(move.melds));
  for (const Cards& meld : move.melds) EXPECT_EQ(readCards(answer), meld);
  EXPECT_EQ(readCards(answer), move.cards);

  // No melds are named in this request, so the session chooses them, and must arrive at those of
  // the suggested move.
  EXPECT_THAT(sitting.send(Command::LayDown, sitting.addressed()), Contains(Command::SendCards));
  EXPECT_EQ(sitting.own().melds, move.melds);
}

TEST(PhomRound, AFullHandWinsAtOnce) {
  Sitting sitting(Game::Phom);
  sitting.join();
  // The condition ignores the move that is due and looks at the frames received, so play goes on
  // until somebody has a full hand.
  sitting.playUntil([&](const Move&) { return sitting.count(Command::FullHand) > 0; });

  expectAgreement(sitting);
  const Player& winner = sitting.round().player(sitting.round().winner());
  EXPECT_EQ(winner.place, Place::FullHand);
  EXPECT_LE(winner.hand.size(), 1U);
}

TEST(ThreeCardRound, TakesAStakeWithinTheLimitsAndTurnsCardsByPosition) {
  Sitting sitting(Game::BaCay);
  sitting.join(1);
  // A negative stake, one just under the lower limit, and one chip more than the player owns.
  for (const Chips stake : {Chips{-500}, Chips{99}, sitting.session.account().money + 1}) {
    EXPECT_THAT(sitting.send(Command::Stake, sitting.addressed().i64(stake)), ElementsAre(Command::ServerText));
  }
  sitting.send(Command::Stake, sitting.addressed().i64(700));
  EXPECT_EQ(sitting.view.seats.at(Sitting::Nick).stake, 700);
  sitting.deal();

  // Positions run from 0 to 2, so -1 and 3 are ignored. Turning card 1 a second time must not show
  // it twice.
  for (const int position : {-1, 3, 1, 1}) sitting.send(Command::ShowCard, sitting.addressed().i8(position));
  EXPECT_THAT(sitting.own().shown, ElementsAre(sitting.own().hand[1]));

  sitting.play({Move::ShowAllCards});
  sitting.await(Command::Result);
  // Works out the winner from the two hands, independently of the result that was sent. The stake
  // of 700 is then won or lost in full.
  const bool isBetter = baCayStrength(sitting.own().hand) > baCayStrength(sitting.round().player(0).hand);
  EXPECT_EQ(sitting.own().change, isBetter ? 700 : -700);
}

TEST(BettingRound, ARefusedBetBringsTheTurnBack) {
  Sitting sitting(Game::XiTo);
  sitting.join(0);
  sitting.deal();
  for (const Move& move : {Move{.kind = Move::Raise, .amount = -5}, Move{Move::Follow}}) {
    EXPECT_THAT(sitting.play(move), ElementsAre(Command::ServerText, Command::Turn));
  }
  // Neither refused move may touch the pot, which still holds one bet from each of the two
  // players.
  EXPECT_EQ(sitting.round().pot(), 2 * sitting.table().bet());
}

TEST(BettingRound, AnAllInGoesNoHigherThanThePoorestCanFollow) {
  for (const Game game : {Game::Lieng, Game::XiTo}) {
    // One balance makes the player the poorer side; the other is larger than 32 bits can hold.
    for (const Chips balance : {Chips{5'000}, Chips{9'000'000'000}}) {
      Sitting sitting(game);
      sitting.session.account().money = balance;
      sitting.join(0);
      const Chips chips = sitting.allChips();
      sitting.deal();
      const Player& other = sitting.round().player(1);
      // The other player has already paid the bet when this is read, so it is added back to get
      // the money before the deal, as balance is. With 5,000 against 9,900 left after a bet of
      // 100, the limit is the smaller of 5,000 and 10,000.
      const Chips poorest = std::min(balance, other.account->money + sitting.table().bet());

      // The largest possible amount must be cut down before anything is added to it, or the sum
      // would overflow.
      sitting.play({.kind = Move::Raise, .amount = std::numeric_limits<Chips>::max()});
      // The loss includes the bet paid at the deal, so it is the whole limit and not the limit
      // plus the bet.
      EXPECT_EQ(sitting.own().change, -poorest);
      EXPECT_EQ(sitting.awaitMove().kind, Move::Wait);

      expectAgreement(sitting);
      EXPECT_EQ(sitting.allChips(), chips);
    }
  }
}

}  // namespace
}  // namespace standin
