/*
 * Builds the common parts of a side screen and keeps the controller's screen number in step with
 * it. Entering swaps this screen's number in and remembers the one it replaces; finishing, by
 * button or by Back, puts that one back.
 */
#include "Base/SideScreen.h"

#include <utility>

#include "controller/GameController.h"

namespace {
constexpr int OutlineZ = 2;
}  // namespace

SideScreen::SideScreen(ScreenId id, Picture background) : id_(id) { add(backdrop(background)); }

void SideScreen::addTitle(std::string text, float y) {
  add(boldLabel(std::move(text), 40, color::Title)).at({400, y}).unstretched();
}

Handle<ButtonManager> SideScreen::addButtonsWithBack(Point back) {
  auto buttons = addButtons(ButtonsZ);
  buttons->addBack(back, withClick(this, &SideScreen::finish));
  return buttons;
}

Handle<ButtonManager> SideScreen::addButtonsWithClose(int z) {
  auto buttons = addButtons(z);
  buttons->addCircle({756, 445}, picture::CloseButton, picture::CloseButtonPressed,
                     withClick(this, &SideScreen::finish));
  return buttons;
}

void SideScreen::addBoard(Rect area) {
  add(colorBox(color::Black.withAlpha(71), area.size())).at(area.origin());
  // The outline is placed by its centre, the ground by its origin; its z of 2 also clears the
  // buttons at their usual 1.
  add(nineSlice(picture::ListOutline, area.size()), OutlineZ).at(area.center());
}

void SideScreen::onEnter() { openerId_ = std::exchange(controller().screenId, id_); }

void SideScreen::finish() {
  // Correct only if `onEnter` ran here; otherwise this is still the Lobby default.
  controller().screenId = openerId_;
  controller().isXUpdateMoneyPlayer = true;
  closeScreen();
}
