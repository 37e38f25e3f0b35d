#pragma once

#include <functional>
#include <string>

#include "Base/BaseDialog.h"
#include "sidegames/football/MatchModel.h"

/// Asks how much to stake on one option of a match. It stays open after `onBet`, which gets the amount as typed, so
/// that a refused amount can be corrected.
class BettingDialog : public BaseDialog {
 public:
  BettingDialog(const MatchModel& match, std::string oddsText, std::function<void(const std::string& amount)> onBet);

 private:
  void addMatch(const MatchModel& match, Rect board);
};
