/*
 * Opens three round buttons around a point and closes them after a choice or a touch beside them.
 */
#include "table/dialogs/EmotionMenu.h"

#include <algorithm>
#include <numbers>

namespace {
constexpr float Radius = 45;
// Each part of a slanting offset, about 31.8, so that the upper buttons are as far from the centre
// as the lower one.
constexpr float Diagonal = Radius * std::numbers::sqrt2_v<float> / 2;
}  // namespace

EmotionMenu::EmotionMenu(Callback onEmoticon, Callback onView, Callback onKick) : buttons_(add(make<ButtonManager>())) {
  addEntry({-Diagonal, Diagonal}, picture::SeatEmoticonButton, std::move(onEmoticon));
  addEntry({Diagonal, Diagonal}, picture::SeatInfoButton, std::move(onView));
  // Hidden until `setMaster` shows it.
  kickButton_ = addEntry({0, -Radius}, picture::SeatKickButton, std::move(onKick)).hidden();
  hide();
}

Handle<CircleButton> EmotionMenu::addEntry(Point offset, Picture look, Callback onTap) {
  return buttons_->addCircle(offset, look, look, [this, onTap = std::move(onTap)] {
    onTap();
    hide();
  });
}

void EmotionMenu::show(Point centre) {
  // Only the buttons move; the layer stays in place to catch touches beside them.
  buttons_->setPosition(centre);
  setOpen(true);
}

// All four switch together, or a closed menu would still take touches and the Back key.
void EmotionMenu::setOpen(bool open) {
  setVisible(open);
  setTouchEnabled(open);
  setKeysEnabled(open);
  buttons_->setTouchEnabled(open);
}

void EmotionMenu::onTouchEnded(const Touch& touch) {
  const Point point = buttons_->fromCanvas(touch.location);
  // A hidden kick button does not count, so a touch on its place closes the menu.
  const auto isUnderFinger = [point](const auto& button) { return button->visible() && button->isContainPoint(point); };
  if (std::ranges::none_of(buttons_->getList(), isUnderFinger)) hide();
}
