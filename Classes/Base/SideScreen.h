#pragma once

#include <string>

#include "Base/Ui.h"
#include "controller/ScreenId.h"

/// A full screen of the side games or the free chips, to be opened with `openScreen`. It holds the controller's screen
/// number while it is open, and Back returns to its opener. An override of `onEnter` calls up.
class SideScreen : public BaseLayer {
 public:
  void finish();

 protected:
  static constexpr int ButtonsZ = 1;

  explicit SideScreen(ScreenId id, Picture background = picture::LobbyBackground);

  void addTitle(std::string text, float y = 440);
  /// The screen's buttons, with the back button as their first.
  Handle<ButtonManager> addButtonsWithBack(Point back = {45, 445});
  /// The same with the cross at the top right in its place.
  Handle<ButtonManager> addButtonsWithClose(int z = ButtonsZ);
  /// The dark ground of a list or form, and an outline that stays above whatever is added later.
  void addBoard(Rect area);

  void onEnter() override;
  void onBack() override { finish(); }

 private:
  ScreenId id_;
  ScreenId openerId_ = ScreenId::Lobby;
};
