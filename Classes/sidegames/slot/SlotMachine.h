#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "Base/SideScreen.h"
#include "sidegames/slot/SlotRules.h"

class CircleLayer;
class PayLines;
class PlayerHeader;

/// What the server has booked for a spin.
struct SpinSettlement {
  std::int64_t debit = 0;
  std::int64_t credit = 0;
};

/// The slot machine. It spins and scores by itself and reports the result; only the server's answer moves chips.
class SlotMachine : public SideScreen, private TextWatcher {
 public:
  SlotMachine();

  /// The answer to the last spin; nothing when the server has refused it.
  void finishTurn(const std::optional<SpinSettlement>& settlement);

 private:
  enum class SpinState { Idle, Turning, AwaitingSettlement };

  void createSpinMachine();
  void addBar();
  Handle<Label> addReadout(std::string title, float x);

  void openLinePicker();
  void updateShowLine(int lines);
  void stepBet(std::int64_t change);
  void typeBet();
  void showStake();
  void onReturn(EditText* field, ReturnType code) override;
  void editTextEditingDidEnd(EditText* field) override { field->setVisible(false); }

  void clickRotate();
  void loop();
  void endRotate();
  void processResultSlotMachine();
  void throwConfetti();

  void onExit() override;

  Handle<PlayerHeader> header_;
  std::array<Handle<CircleLayer>, slot::ReelCount> reels_;
  Handle<PayLines> payLines_;
  Handle<EditText> betField_;
  Handle<Label> linesLabel_;
  Handle<Label> betLabel_;
  Handle<Label> totalBetLabel_;
  Handle<Label> winLabel_;

  SpinState spinState_ = SpinState::Idle;
  slot::Stake stake_;
  slot::Stake spinStake_;  // as it passed the balance check
  std::vector<slot::WinningLine> winningLines_;
};
