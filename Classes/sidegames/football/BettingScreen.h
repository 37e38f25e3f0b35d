#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "Base/SideScreen.h"
#include "sidegames/football/MatchModel.h"

/// A football bet as the server has booked it. Its codes are not checked yet.
struct BookedBet {
  int market = 0;
  int option = 0;
  int amount = 0;
};

/// The board of one match: its three markets with their odds, and what the player has staked on each option.
class BettingScreen : public SideScreen {
 public:
  explicit BettingScreen(MatchModel match);

  void onGetMoneyUsrBet(Message& message);
  /// The answer to a bet; nothing when the server has refused it.
  void onReceiverBetMatch(const std::optional<BookedBet>& bet);

  struct Market;

 private:
  static constexpr int StakeSlots = 7;

  void createBetLayer(ButtonManager& buttons);
  void addMarket(const Market& market, float bottom, ButtonManager& buttons);
  Handle<Label> addGridText(std::string text, Point position, float fontSize = 24);
  void onBetClick(FootballMarket market, int option, const std::string& odds);
  void placeBet(FootballMarket market, int option, const std::string& amountText);
  void setStake(int slot, std::int64_t stake);
  void onEnter() override;

  MatchModel match_;
  std::array<Handle<Label>, StakeSlots> stakeLabels_;
  std::array<std::int64_t, StakeSlots> stakes_{};
  Weak<BaseDialog> amountDialog_;
  bool isBetPending_ = false;
};
