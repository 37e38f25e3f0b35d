#pragma once

#include <array>

#include "standin/Session.h"

namespace standin {

constexpr int StakeSlots = 7;

/// A row of the football history.
struct FootballBet {
  enum State { Waiting, Won, Drawn, Lost };

  int home = 0;
  int away = 0;
  /// The score, or the time of a match that is still to come.
  std::string heading;
  Time placed;
  std::string odds;
  Chips amount = 0;
  State state = Waiting;
};

/// Matches to bet on, the player's stakes and a history of past bets. No match is ever played.
class Football : public Feature {
 public:
  explicit Football(Session& session);

 private:
  void onMatchList(Reader& request);
  void onStakes(Reader& request);
  void onBet(Reader& request);
  void onHistory(Reader& request);
  void writeTeams(Writer& reply, int home, int away) const;

  Session& session_;
  /// By match id, in the order of the betting board.
  std::map<int, std::array<Chips, StakeSlots>> stakes_;
  /// The newest comes first.
  std::deque<FootballBet> history_;
};

}  // namespace standin
