#pragma once

#include "standin/tables/Round.h"
#include "standin/tables/rules/Strength.h"

namespace standin {

/// What sets Ba Cây and Bài Cào apart.
struct ThreeCardVariant {
  /// How many indexes the deck has, from the ace up.
  int indexes = IndexCount;
  Ranking ranking = nullptr;
};

/// A round of Ba Cây or Bài Cào: all turn their three cards, and the best hand takes the stakes that its own covers.
class ThreeCardRound : public Round {
 public:
  ThreeCardRound(Session& session, const Deal& deal, const ThreeCardVariant& variant)
      : Round(session, deal), variant_(variant) {}

  void receive(Command command, Reader& request) override;

 private:
  void start() override;
  bool waitsFor(int seat) const override { return player(seat).shown.size() < player(seat).hand.size(); }
  Move suggest(int /*seat*/) const override { return {Move::ShowAllCards}; }
  Move computerMove(int seat) override;
  Duration turnTime() const override { return std::chrono::seconds(20); }
  bool play(int seat, const Move& move) override;
  Writer describeResult() const override;

  void settle();

  ThreeCardVariant variant_;
};

}  // namespace standin
