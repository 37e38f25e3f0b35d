#pragma once

#include "standin/Session.h"
#include "standin/Wording.h"

namespace standin {

/// The last day whose draws are over.
Day latestDrawDay(Time now);
/// The last two digits of that day's northern special prize.
int specialNumber(Day day);

/// A row of the lottery history.
struct LotteryBet {
  enum Kind { Special, Loto };
  enum Result { Waiting, Won, Lost };

  int number = 0;
  Kind kind = Special;
  /// Chips on the special prize, points in lô tô.
  Chips amount = 0;
  Result result = Waiting;
  int hits = 0;
};

/// Draws for every region and past day, and bets on the next northern draw.
class Lottery : public Feature {
 public:
  explicit Lottery(Session& session);

 private:
  void onResult(Reader& request);
  void onBet(Reader& request);
  void onHistory(Reader& request);

  Session& session_;
  std::vector<LotteryBet> bets_;
};

}  // namespace standin
