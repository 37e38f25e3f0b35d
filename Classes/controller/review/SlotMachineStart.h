#pragma once

#include <vector>

#include "controller/review/CardReview.h"

/// The stand-alone game that stands in for the portal while the store reviews the build: three cards against the house.
/// It needs neither a server nor the controller.
class SlotMachineStart : public Layer {
 public:
  SlotMachineStart();

 private:
  using Hand = std::vector<Handle<CardReview>>;
  enum class Stage { Waiting, Playing, Result };

  void addLinks();
  void setStage(Stage stage);

  void resetTable();
  void onStartClick();
  void onFlipAllClick();
  void onPolicyClick();
  void scheduleResult();
  void finishGame();

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  Hand cards_;
  Hand playerHand_;
  Hand houseHand_;
  Handle<MenuItem> startButton_;
  Handle<MenuItem> flipAllButton_;
  Handle<MenuItem> continueButton_;
  Handle<Sprite> winPicture_;
  Handle<Sprite> losePicture_;
  Stage stage_ = Stage::Waiting;
  std::size_t selectedIndex_ = 0;  // of the player's card under the finger
  std::size_t turnedCount_ = 0;    // touches on the player's cards, repeated ones too
};
