#pragma once

#include "games/CardTable.h"

/// The table of Phỏm: in each turn a player draws or eats a card and throws one, and at the end he lays his melds down
/// and sends what fits onto those of the others. The server judges all of it.
class PhomLayer final : public CardTable {
 public:
  explicit PhomLayer(const TableSetup& setup);

  // The course of a game (PhomLayer.cpp)
  void startTableOkNew(Message& message) override;
  void startTableOkView(Message& message) override;
  void setTurn(Message& message) override;
  void onCheckEatPhom(Message& message) override;
  void onGetCardNocSuccessPhom(Message& message) override;
  void onEatCardSuccess(Message& message) override;
  void onArrangeCardPhom(Message& message) override;
  void onFireCardPhom(Message& message) override;
  void onBalanceCard(Message& message) override;
  void onInfoU(Message& message) override;
  void onInfoMom(Message& message) override;
  void onAllCardPlayerFinish(const std::string& nick, const CardBytes& cards) override;
  void onFinishGame(Message& message) override;

  // Laying down and sending (PhomMelds.cpp)
  void onCheckPhom(Message& message) override;
  void onExtraHaPhom(Message& message) override;
  void onCheckPhomTay(Message& message) override;
  void onDropPhomSuccess(Message& message) override;
  void onDropPhomFail() override;
  void onAttachCard(Message& message) override;

 private:
  using Melds = std::vector<CardBytes>;

  /// What the table remembers during one game.
  struct Progress {
    int lastTurnSeat = seat::None;
    int laidDownCount = 0;  ///< Own cards that were laid down or sent.
    /// The own cards with which the last throw can be eaten, until the next draw is offered.
    std::optional<CardBytes> eatOffer;
    /// The melds that the server has checked, until it announces them.
    Melds confirmedMelds;
    bool canSend = false;
    CardBytes sendCardBytes;
  };

  // PhomLayer.cpp
  void resetAllUser() override;
  void onSeatLeaving(UserChart& seat) override;
  void loop(float seconds) override;
  Handle<CircleButton> addMove(Picture normal, Picture pressed, std::string title, void (PhomLayer::*move)());
  void offer(std::initializer_list<Node*> controls);
  void offerOwnTurn(bool again);
  void showBtRutBai();
  void raiseOnly(const CardBytes& bytes) const;
  bool holdsTakenCard() const;
  void onRutBaiClicked();
  void onAnBaiClicked();
  void onThrowClicked();
  void flyDrawnCard(const UserChart& seat) const;
  void announce(UserChart* seat, ResultCode code) const;

  // PhomMelds.cpp
  Melds readMelds(Message& message) const;
  void showBtGui();
  void onHaPhomClicked();
  void onXepBaiClicked();
  void sendHaTay();
  void moveToMelds(UserChart& seat, const Melds& melds) const;
  void showMelds(const UserChart& seat) const;

  // PhomTouch.cpp
  bool takesCardTouches() const;
  bool holdsTouchedCard() const;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void changeCard(std::size_t index) const;

  Handle<CircleButton> btDraw_;
  Handle<CircleButton> btEat_;
  Handle<CircleButton> btFire_;
  Handle<CircleButton> btLayDown_;
  Handle<CircleButton> btSend_;
  Handle<Sprite> drawCardSprite_;
  Progress progress_;
  Cards* touchedCard_ = nullptr;
};
