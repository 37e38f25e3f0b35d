#pragma once

#include "Base/SideScreen.h"
#include "sidegames/lottery/LotteryBetKind.h"

/// Takes a bet on the last two digits of the northern draw.
class BettingXSScreen : public SideScreen {
 public:
  BettingXSScreen();

  /// The server has answered, and the controller has booked what it said.
  void onReceiverBetXSMB();

 private:
  void addKindRow(ButtonManager& buttons);
  void addBalanceRow();
  void chooseKind(LotteryBetKind kind);
  void showBalance();
  void processBettingSx();

  Handle<EditText> numberField_;
  Handle<EditText> amountField_;
  Handle<Sprite> specialRadio_;
  Handle<Sprite> lotoRadio_;
  Handle<Sprite> kindMark_;
  Handle<Label> moneyLabel_;

  LotteryBetKind betKind_ = LotteryBetKind::Special;
  bool isWaitingBet_ = false;
};
