#pragma once

#include "games/betting/PotTable.h"

/// The table of Liêng: three cards, an opening bet from everybody, and then raises that go straight into the pot.
class LiengLayer final : public PotTable {
 public:
  explicit LiengLayer(const TableSetup& setup);

 private:
  void sendFollow() const override { sendRaise(0); }
  void sendRaise(std::int64_t amount) const override;
  void onBet(UserChart& seat) override;
};
