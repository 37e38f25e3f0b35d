#pragma once

#include "Base/BaseLayer.h"

class PlayerHeader;

/// The frame that the room list and the table list share: the game's title, the player header, and the buttons for
/// back, refresh, play-now and top-up. Both lists are kept while they are out of the scene, and come back as they were.
class ListScreen : public BaseLayer {
 protected:
  explicit ListScreen(float titleY);

  void onEnter() override;
  virtual void onUPDATEClicked() = 0;

  /// The first step of each list's loop.
  void refreshHeader();
  void restartPlayNowAnimation();
  /// Starts the wait for a seat. False, with a text for the player, while an earlier request has no answer yet.
  static bool beginJoin();

 private:
  void onPlayNowClick();
  void onPURCHASEClicked();

  Handle<RectButton> playNowButton_;
  Handle<PlayerHeader> header_;
};
