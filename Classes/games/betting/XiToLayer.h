#pragma once

#include "games/betting/PotTable.h"

/// The table of Xì tố: a hand grows to five cards over several streets, and each street's bets are swept into the pot.
class XiToLayer final : public PotTable {
 public:
  explicit XiToLayer(const TableSetup& setup);

  void onChangeMaster(const std::string& nick) override;
  void onResetAllReady() override;

 private:
  /// How far one hand has come.
  struct Streets {
    bool openingRound = true;
    bool streetUnopened = true;
    bool previousMayRaise = false;
    std::int64_t potShown = 0;  ///< The pot at the last sweep, without the bets made since.
  };

  void sendFollow() const override;
  void sendRaise(std::int64_t amount) const override;
  void onBet(UserChart& seat) override;
  void onFollow(const UserChart& seat, std::int64_t amount) override;
  void onRaise(const UserChart& seat) override;
  void onTurn(Right right) override;
  Choice choiceFor(Right right) const override;
  std::int64_t sweptPot() const override { return streets_.potShown; }
  void resetAllUser() override;

  bool isLastStreet() const;
  void endStreet(float flightSeconds);

  Streets streets_;
};
