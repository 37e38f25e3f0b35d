#pragma once

#include "standin/tables/Round.h"

namespace standin {

/// A round of Phỏm: four turns each of drawing or eating and then throwing; after the fourth a player lays down.
class PhomRound : public Round {
 public:
  using Round::Round;

  void receive(Command command, Reader& request) override;

 private:
  enum class Step { Take, Throw, LayDown };

  /// A card sent onto another player's meld.
  struct Sent {
    int card;
    int seat;
    std::size_t meld;
  };

  void start() override;
  Move suggest(int seat) const override;
  bool play(int seat, const Move& move) override;

  void checkMelds(const Cards& cards);
  void layDownOwn(const Move& move);

  Melds meldsOf(int seat) const;
  /// The meld that the card on the table would join, or nothing when it cannot be eaten.
  Cards meldToEatWith(int seat) const;
  /// Those of `cards` that fit the melds on the table, in an order in which they do.
  std::vector<Sent> findSends(Cards cards) const;
  Move layDownMove(int seat, const Melds& melds) const;

  void beginTurn(int seat);
  void draw(int seat);
  bool eat(int seat);
  void afterTaking(int seat);
  void arrange(int seat);
  bool throwCard(int seat, int card);
  void offerLayDown(int seat);
  bool layDown(int seat, const Move& move);
  void putDown(int seat, const Melds& melds);
  void sendCards(int seat, const std::vector<Sent>& sends);
  void endTurn(int seat);

  bool winsWithFullHand(int seat);
  void settle();

  Step step_ = Step::Throw;
  int turnsTaken_ = 0;
  int lastThrower_ = NoSeat;
  /// The client has already moved these out of the hand, so a time-out must lay down the same.
  Melds checkedMelds_;
};

}  // namespace standin
