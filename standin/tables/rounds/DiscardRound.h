#pragma once

#include <set>

#include "standin/tables/Round.h"
#include "standin/tables/rules/Throws.h"

namespace standin {

/// What sets the three Tiến lên games and Sâm apart.
struct DiscardVariant {
  ThrowRules rules;
  int handSize = 13;
  /// Before the first turn everybody says whether he declares Sâm.
  bool hasDeclaration = false;
  /// A loser pays the bet for each card left, not just once.
  bool paysPerCard = false;
};

/// A round of Tiến lên or Sâm: each throw beats the last, and the first player without cards wins.
class DiscardRound : public Round {
 public:
  DiscardRound(Session& session, const Deal& deal, const DiscardVariant& variant)
      : Round(session, deal), variant_(variant) {}

  void receive(Command command, Reader& request) override;

 private:
  void start() override;
  bool waitsFor(int seat) const override { return undecided_.contains(seat) || seat == turn(); }
  Move suggest(int seat) const override;
  Move timeOutMove(int seat) const override;
  bool play(int seat, const Move& move) override;

  bool answerDeclaration(int seat, Move::Kind answer);
  bool throwCards(int seat, const Cards& cards);
  bool pass(int seat);
  void passTurnOn(int seat);
  void settle(int winner);

  DiscardVariant variant_;
  std::set<int> undecided_;
  int declarer_ = NoSeat;
  int lastThrower_ = NoSeat;
};

}  // namespace standin
