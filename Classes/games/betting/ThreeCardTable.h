#pragma once

#include "games/betting/BettingTable.h"

/// Where Ba Cây and Bài Cào differ.
struct ThreeCardRules {
  bool centresRows = false;     ///< A row at the bottom or top is centred for its own length, not for three cards.
  bool hearsEveryDeal = false;  ///< The deal sounds for each player's cards, not only for the own ones.
};

/// The table of Ba Cây and Bài Cào: the players stake against the master, get three cards face down and turn them over
/// themselves.
class ThreeCardTable : public BettingTable {
 public:
  void onChangeMaster(const std::string& nick) override;
  void onResetAllReady() override;

  void startTableOkNew(Message& message) override;
  void startTableOkView(Message& message) override;
  void onAllCardUserNew(Message& message) override;
  void onOpenCardNew(Message& message) override;
  void onUpdateBetMoneyPlayer(const std::string& nick, std::int64_t stake) override;
  void onAllCardPlayerFinish(const std::string& nick, const CardBytes& cards) override;
  void onFinishGame(Message& message) override;

 protected:
  ThreeCardTable(const TableSetup& setup, const ThreeCardRules& rules);

 private:
  void showBtReady(bool offerReady) override;
  void showBtContinue() override;
  void showWithStake(CircleButton* button);
  void onCuocBien();
  void sendStake(std::int64_t amount);
  void onFaceUpAll();

  void updateUiStartTableOk();
  void resetAllUser() override;
  void onSeatLeaving(UserChart& seat) override;

  Point placeOf(int viewSeat, int index, int count) const;
  void updateArray(const UserChart& seat, Arrival arrival) const;
  void showCard(const UserChart& seat, const CardList& cards) const;

  bool takesCardTouches() const;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void turnOwnCardAt(float x) const;

  ThreeCardRules rules_;
  Handle<CircleButton> btBet_;
  Handle<CircleButton> btFlipAll_;
  /// A card that the server has turned before the seat had any.
  BySeat<std::optional<int>> openIndex_;
  Cards* touchedCard_ = nullptr;
};
