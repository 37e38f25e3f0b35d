#pragma once

#include "games/betting/BettingTable.h"
#include "games/betting/Pot.h"

/// Where Liêng and Xì tố differ in their values. How their betting differs is in their own classes.
struct PotRules {
  Sound dealSound;
  bool sortsHands = false;
  float plateMargin = 0;
  bool startWaitsForRequest = false;
  /// A sweep flies a chip from a seat that has folded, too.
  bool sweepsFoldedSeats = false;
  /// Raising by exactly the money left already asks whether to go all in.
  bool asksAtLastChip = false;
  /// A raise to the level of the last one is a follow; before any raise, this level counts as the last.
  std::int64_t levelBeforeRaises = 0;
};

/// The table of Liêng and Xì tố: the players fold, follow or raise in turn, and the bets gather in a pot. The server
/// states every amount; the table only adds them up for its plates.
class PotTable : public BettingTable {
 public:
  void addUser(const SeatRecord& record) override;
  void onKick() override;

  // The deal and the result (PotTable.cpp)
  void startTableOkNew(Message& message) override;
  void startTableOkView(Message& message) override;
  void onGetCardNocSuccessNew(Message& message) override;
  void onAllCardPlayerFinish(const std::string& nick, const CardBytes& cards) override;
  void onFinishGame(Message& message) override;

  // The betting (PotTableBetting.cpp)
  void setTurn(Message& message) override;
  void onNickCuocNew(Message& message) override;
  void onNickTheoNew(Message& message) override;
  void onAddMoreMoneyNew(Message& message) override;
  void onNickSkipNew(Message& message) override;

  const Pot& pot() const { return *pot_; }

 protected:
  /// The last byte of a turn message. With any other value the buttons stay as they are.
  enum class Right { MayFollow = 0, MayRaise = 1 };
  /// The buttons beside "Bỏ".
  enum class Choice { Follow, Raise, FollowOrRaise };

  /// The betting of one hand.
  struct Betting {
    std::string turnNick;
    int activePlayers = 0;
    int roundBetCount = 0;  ///< The opening bets so far.
    bool noRaiseYet = true;
    std::int64_t tableMoney = 0;   ///< What the player brought to this hand.
    std::int64_t myCommitted = 0;  ///< His bets, but not his raises.
    std::int64_t currentBet = 0;   ///< The level to match.
    std::int64_t potTotal = 0;
    std::int64_t lastRaiseTotal = 0;
    std::optional<std::int64_t> followMarker;  ///< The level of the last raise.
    BySeat<std::int64_t> seatRoundBet{};       ///< Since the last sweep.
    BySeat<std::int64_t> seatRaiseLevel{};
    BySeat<bool> seatFolded{};
  };

  static constexpr float OpeningSweepSeconds = 0.6F;

  PotTable(const TableSetup& setup, const PotRules& rules);

  Betting betting;

  // What each game decides

  virtual void sendFollow() const = 0;
  virtual void sendRaise(std::int64_t amount) const = 0;
  /// Each of these runs once the amount has been booked.
  virtual void onBet(UserChart& seat) = 0;
  virtual void onFollow(const UserChart& /*seat*/, std::int64_t /*amount*/) {}
  virtual void onRaise(const UserChart& /*seat*/) {}
  /// Runs before the turn passes.
  virtual void onTurn(Right /*right*/) {}
  virtual Choice choiceFor(Right right) const;
  /// What the pot plate shows when a sweep lands.
  virtual std::int64_t sweptPot() const { return betting.potTotal; }

  // The steps that they use

  /// Never below 0.
  std::int64_t moneyLeft() const;
  void playBetSound() const;
  /// Shows the text in place of the player's name for a moment.
  void setTextActionUser(UserChart& seat, std::string text);
  /// Counts a bet; true once every player has made one.
  bool completesOpeningBets() { return ++betting.roundBetCount >= betting.activePlayers; }
  /// Moves the seats' bets into the pot. It does nothing, and gives false, while another sweep is in flight.
  bool sweep(float flightSeconds);

  void resetAllUser() override;

 private:
  void beginHand();
  bool showsResult() const override { return revealTimer_ || BettingTable::showsResult(); }
  void onSeatLeaving(UserChart& seat) override;
  CardBytes inHandOrder(const CardBytes& bytes) const { return rules_.sortsHands ? sortedCards(bytes) : bytes; }
  static void layOut(int viewSeat, const CardList& cards, float delay);
  void loop(float seconds) override;
  void reveal();

  void addBettingButtons();
  void setViewTo(Choice choice);
  bool isInHand() const { return ownSeat() && gameState == GameState::Playing; }
  bool holdsTurn() const { return ownSeat() && betting.turnNick == ownSeat()->nick; }
  void onSkipTurnButton();
  void onAccepButton();
  void onToButton();
  void onToOk(std::int64_t amount);
  void onTotatca();
  void ask(BaseDialog* question);
  void closeQuestion();
  UserChart* bettorNamed(std::string_view nick) const;
  void putIn(UserChart& seat, std::int64_t amount);
  void endActionText(int viewSeat);

  PotRules rules_;
  Handle<Pot> pot_;
  Handle<CircleButton> btFold_;
  Handle<CircleButton> btFollow_;
  Handle<CircleButton> btRaise_;
  /// The raise dialog or the all-in question. Its answer is only good for the hand in which it was asked.
  Weak<BaseDialog> question_;
  // Seconds until the swept chips land, and from the result to the reveal.
  std::optional<float> potTimer_;
  std::optional<float> revealTimer_;
};
