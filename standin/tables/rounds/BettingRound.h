#pragma once

#include "standin/tables/Round.h"
#include "standin/tables/rules/Strength.h"

namespace standin {

/// What sets Liêng and Xì tố apart.
struct BettingVariant {
  int hiddenCards = 0;
  /// The rest of the hand comes face up, one card before each street.
  int handSize = 0;
  Command raiseCommand = Command::Raise;
  Ranking ranking = nullptr;
};

/// A round of Liêng or Xì tố. Everybody antes; in each street someone opens and the others follow or fold, and only
/// with a full hand may they raise again. No street goes higher than the poorest player in it can follow, so there are
/// no side pots.
class BettingRound : public Round {
 public:
  BettingRound(Session& session, const Deal& deal, const BettingVariant& variant)
      : Round(session, deal), variant_(variant) {}

  void receive(Command command, Reader& request) override;

 private:
  /// The bets since the last card.
  struct Street {
    std::array<Chips, SeatsPerTable> putIn{};
    Chips level = 0;
    Chips total = 0;
    int raises = 0;
    bool mayRaise = true;
  };

  void start() override;
  Move suggest(int seat) const override;
  Move computerMove(int seat) override;
  Move timeOutMove(int /*seat*/) const override { return {Move::Pass}; }
  bool play(int seat, const Move& move) override;

  std::vector<int> contenders() const;
  bool handsAreFull() const;
  Chips highestLevel() const;

  void nextStreet();
  void dealOpenCards();
  void askToAct(int seat);
  void fold(int seat);
  void raise(int seat, Chips amount);
  void match(int seat, Command earlyStreetCommand);
  void settle();

  BettingVariant variant_;
  Street street_;
};

}  // namespace standin
