#pragma once

#include "games/CardTable.h"
#include "games/logic/SmartPick.h"

/// Where the three Tiến lên tables and Sâm differ.
struct TienLenRules {
  SmartPick smartPick = Util::smartGetCardTLMN;
  int handSize = 13;
  int shownRowLength = 8;  ///< A longer hand takes two rows at the end of a game.
  float previousThrowY = 249;
  Sound dealSound = sound::DealThirteen;
  Sound skipSound = sound::Skip;
  bool continueDeclaresReady = true;
  bool throwAwaitsAnswer = true;  ///< Until a throw is answered, no other is sent and the selection stays.
  bool showsWaitingHand = true;   ///< A hand is laid out even when it is dealt to a player who does not take part.
};

/// The table of the games in which each throw must beat the one before. It checks no rule: the selection is a proposal,
/// and the cards leave the hand only when the server brings the throw back.
class TienLenTable : public CardTable {
 public:
  void startTableOkNew(Message& message) override;
  void startTableOkView(Message& message) override;
  void setTurn(Message& message) override;
  void onFireCardNew(Message& message) override;
  void onAllCardPlayerFinish(const std::string& nick, const CardBytes& cards) override;
  void onFinishGame(Message& message) override;
  void onKick() override;

  /// The throw to beat; empty when the next player leads.
  const CardBytes& tableCardBytes() const { return tableCardBytes_; }

 protected:
  TienLenTable(const TableSetup& setup, const TienLenRules& rules);

  /// The order in which a throw is shown.
  virtual CardBytes displayOrder(CardBytes thrown) const { return thrown; }
  void resetAllUser() override;

 private:
  // The course of a game (TienLenTable.cpp)
  void beginThrowing();
  void onSeatLeaving(UserChart& seat) override;
  void resetAllCard() override;
  void onFireButton();
  void onGiveUp();
  void onThrowClicked(UserChart& seat);
  void clearThrowPlay();

  // Where the cards lie (TienLenLayout.cpp)
  void updateArray(Arrival arrival);
  void updateThrowCard(const CardList& thrown);
  void showCard(UserChart& seat, const CardList& cards) const;

  // Selecting (TienLenSelection.cpp)
  bool onTouchBegan(const Touch& touch) override;
  void touchCard(Cards* touched) const;
  bool growsSelectedSet(const Cards* touched) const;
  void processSmartCard(Cards* touched) const;
  CardList selection() const { return ownSeat() ? selectedCards(ownSeat()->handCards) : CardList{}; }
  void resetAllCardSelect() const;
  void updateDeselectButton() const;
  void processEndAniInfo() override { updateDeselectButton(); }

  TienLenRules rules_;
  Handle<CircleButton> btFire_;
  Handle<CircleButton> btGiveUp_;
  float handY_ = 0;  // until the first hand is laid out

  std::string lastThrowNick_;
  CardBytes tableCardBytes_;
  CardList currentThrowCards_;
  CardList previousThrowCards_;
};
