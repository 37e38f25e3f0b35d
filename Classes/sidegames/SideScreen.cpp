/*
 * Gives the side games' screens their shared frame and keeps the controller's screen number in
 * step with them. Entering stores the opener's number and puts in the screen's own; `finish` puts
 * the opener's back. The rest are helpers for the look and the input of these screens.
 */
#include "sidegames/SideScreen.h"

#include <algorithm>

#include "controller/GameController.h"

namespace {
constexpr int ButtonsZ = 1;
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

void SideScreen::addBoard(Rect area) {
  // The ground is placed by its corner and the outline by its centre. The outline's z of 2 also
  // puts it over buttons made by `addButtonsWithBack`, which have 1.
  add(colorBox(color::Black.withAlpha(71), area.size())).at(area.origin());
  add(nineSlice(picture::ListOutline, area.size()), OutlineZ).at(area.center());
}

// Must run once per opening: a second run before `finish` would store the screen's own number as
// its opener.
void SideScreen::onEnter() { openerId_ = std::exchange(controller().screenId, id_); }

void SideScreen::finish() {
  // Within this class only `finish` restores the number, so a subclass should leave through it. It
  // does so before closing, so that what runs on closing finds the opener's number.
  controller().screenId = openerId_;
  controller().isXUpdateMoneyPlayer = true;
  closeScreen();
}

namespace sidegames {

Handle<Node> horizontalRule(Point corner, float length) {
  return colorBox(color::Divider, {length, RuleWidth}).at(corner);
}

Handle<Node> verticalRule(Point corner, float length) {
  return colorBox(color::Divider, {RuleWidth, length}).at(corner);
}

Handle<Node> touchArea(Size size) { return make<Node>().sized(size).anchored(anchor::Center); }

Handle<Node> plate(Picture picture, std::string caption, Color color, Size size) {
  return captioned(picture, size, label(std::move(caption), 20, color).unstretched());
}

Handle<Label> oneLine(const Handle<Label>& text, float width) {
  return text.boxed({std::max(width, 1.0F), text->font().lineHeight()});
}

Action pulse(float seconds, float factor) {
  const auto grow = action::scaleBy(seconds, factor);
  return action::sequence({grow, grow.reversed()});
}

void refuse(std::string_view reason) { ToastCustom::show(std::string(reason)); }

// An empty text also passes, as it holds no other character; a sign, a blank or a decimal point
// does not. A caller that needs a number must test for emptiness itself.
bool isAllDigits(std::string_view text) { return text.find_first_not_of("0123456789") == std::string_view::npos; }

}  // namespace sidegames
