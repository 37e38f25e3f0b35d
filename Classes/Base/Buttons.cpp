/*
 * Turns touches on a layer into button presses with a pressed look, an effect and a callback. The
 * manager offers a touch to its buttons until one takes it, then sends the moves and the end to
 * that button alone. A button tracks its press in `setPressed`, while its subclass supplies the
 * effect through `startEffect`, `pressLeft` and `stopEffect`. Circle buttons made here share the
 * manager's one ripple, and rect buttons other than animated ones share its one flash, so an
 * effect has to be placed anew at each press.
 */
#include "Base/Buttons.h"

#include <algorithm>

#include "controller/FrameLists.h"

namespace {

// A look's tag is also its z.
constexpr int NormalLook = 0;
constexpr int SelectedLook = 1;
constexpr int CaptionZ = 2;
constexpr float PressedScale = 0.95F;

constexpr float TitleSize = 18;
constexpr float TitleGap = 5;
constexpr float RippleButtonWidth = 80;  // the button that the ripple fits at scale 1
constexpr float RippleFrameSeconds = 0.015F;

constexpr std::string_view FlashTimer = "flash";
constexpr float FlashStepSeconds = 0.025F;
constexpr float FlashGrowthPerWidth = 1.0F / 20;
constexpr float FlashFade = 0.12F;
constexpr float FaintestFlash = 0.25F;

constexpr float AnimatedFrameSeconds = 0.2F;
constexpr int AnimationAction = 2;

Handle<Node> lookOrNone(Picture picture) { return picture ? sprite(picture) : nullptr; }

Handle<Node> inProportion(const Handle<Node>& look) { return look ? look.unstretched() : look; }

Handle<Node> stretchedTo(Picture picture, Size size) {
  const auto look = sprite(picture);
  // Without a texture there may be no width or height to divide by, so the sprite stays unscaled.
  return look->texture() ? look.scaled(size.width / look->width(), size.height / look->height()) : look;
}

}  // namespace

BaseButton::BaseButton(const Handle<Node>& normal, const Handle<Node>& selected, Callback onTap)
    : callback(std::move(onTap)) {
  // An empty node stands in for a missing look, because `setPressed` uses `normal_` without a
  // check.
  setNormal(normal ? normal : make<Node>());
  setSelect(selected);
}

void BaseButton::setNormal(const Handle<Node>& look) {
  if (!look) return;
  // Ending the press first restores the old look and clears `pressed_`. Otherwise the release
  // would put the old look's `restScale_` on the new one.
  setPressed(false);
  remove(normal_);
  normal_ = add(look, NormalLook, NormalLook);
  setSize(look->size());
}

void BaseButton::setSelect(const Handle<Node>& look) {
  // The normal look must not double as the selected one, since it would be hidden a few lines
  // below.
  if (!look || look.get() == normal_.get()) return;
  // A press that began by shrinking the normal look must end the same way. Once `selected_` is
  // set, `setPressed` only swaps visibility and would leave the normal look at its reduced scale.
  setPressed(false);
  remove(selected_);
  selected_ = add(look, SelectedLook, SelectedLook).hidden();
}

Handle<Label> BaseButton::addCaption(const Handle<Label>& caption) {
  remove(caption_);
  return caption_ = add(caption, CaptionZ);
}

Rect BaseButton::touchArea() const {
  // The larger scale serves both axes: a button of 125 by 35 scaled 1 across and 2 up takes
  // touches over 250 by 70.
  const float scale = std::max(scaleX(), scaleY());
  return areaAtScale(scale, scale);
}

Rect BaseButton::areaAtScale(float across, float up) const {
  const Size area{width() * across, height() * up};
  return {x() - area.width / 2, y() - area.height / 2, area.width, area.height};
}

bool BaseButton::onTouchBegan(Point point) {
  if (!enabled_ || !visible() || !isContainPoint(point)) return false;
  setPressed(true);
  startEffect();
  return true;
}

void BaseButton::onTouchMoved(Point point) {
  // Leaving the button ends the press for good: coming back with the finger still down does
  // nothing, because `pressed_` is already false.
  if (!pressed_ || isContainPoint(point)) return;
  setPressed(false);
  pressLeft();
}

void BaseButton::onTouchEnded(Point point) {
  if (!pressed_) return;
  // The look is at rest before the callback runs, and the button is not used after it, so the
  // callback may remove the button. The effect is left to run out by itself.
  setPressed(false);
  // A copy, because the callback may replace itself.
  if (const Callback act = callback; act && isContainPoint(point)) act();
}

void BaseButton::cancelPress() {
  setPressed(false);
  stopEffect();
}

void BaseButton::setPressed(bool pressed) {
  // A repeated press must not get past this line: it would record the shrunken scale as the
  // resting one, and a look at scale 1 would go to 0.95, then 0.9025, and never return to 1.
  if (std::exchange(pressed_, pressed) == pressed) return;
  if (selected_) {
    normal_->setVisible(!pressed);
    selected_->setVisible(pressed);
    return;
  }
  if (pressed) restScale_ = {normal_->scaleX(), normal_->scaleY()};
  const Point scale = restScale_ * (pressed ? PressedScale : 1);
  normal_->setScale(scale.x, scale.y);
}

CircleButton::CircleButton(const Handle<Node>& normal, const Handle<Node>& selected, Callback onTap, Sprite* ripple)
    : BaseButton(inProportion(normal), inProportion(selected), std::move(onTap)), ripple_(ripple) {}

void CircleButton::setTitle(std::string title) {
  // The button's origin is its centre, so the title starts at half the width plus the gap: 25 for
  // a picture 40 wide. An earlier title is replaced.
  addCaption(label(std::move(title), TitleSize)).anchored(anchor::Left).at({width() / 2 + TitleGap, 0});
}

float CircleButton::getSizeWidth() const { return caption() ? width() + TitleGap + caption()->width() : width(); }

Rect CircleButton::touchArea() const {
  Rect area = BaseButton::touchArea();
  // The left edge stays and the area grows to the right. A picture 40 wide with a title 60 wide
  // gives 40 + 5 + 60 = 105.
  if (caption()) area.width = getSizeWidth();
  return area;
}

void CircleButton::startEffect() {
  if (!ripple_) return;
  const Handle<Sprite> ripple = ripple_.get();
  // The ripple may still be playing for another button, and the end of that older sequence would
  // hide it in the middle of this one.
  ripple->stopActions();
  // A button that is 120 wide after scaling shows the ripple at 120 / 80 = 1.5.
  ripple.at(position()).scaled(scaledSize().width / RippleButtonWidth).unstretched().shown(true);
  ripple->run(action::sequence({action::animate(frameList(FrameList::Ripple), RippleFrameSeconds),
                                action::call(handler(ripple.get(), &Node::setVisible, false))}));
}

void CircleButton::pressLeft() { stopEffect(); }

void CircleButton::stopEffect() {
  if (!ripple_) return;
  ripple_->stopActions();
  ripple_->setVisible(false);
}

RectButton::RectButton(const Handle<Node>& normal, const Handle<Node>& selected, Callback onTap, Node* flash)
    : BaseButton(normal, selected, std::move(onTap)), flash_(flash) {}

Rect RectButton::touchArea() const { return perAxisHitBox ? areaAtScale(scaleX(), scaleY()) : BaseButton::touchArea(); }

void RectButton::startEffect() {
  if (!flash_) return;
  flashGrowth_ = 0;
  flashOpacity_ = 1;
  flash_->setPosition(position());
  flash_->setSize(size());
  every(FlashTimer, FlashStepSeconds, [this] { update(); });
}

void RectButton::pressLeft() {
  flashOpacity_ = 1;
  if (flash_) flash_->setVisible(false);
}

void RectButton::stopEffect() {
  cancelTimer(FlashTimer);
  if (flash_) flash_->setVisible(false);
}

void RectButton::update() {
  flashGrowth_ += width() * FlashGrowthPerWidth;
  // The opacity goes from 1 to 0.88, 0.76, 0.64, 0.52, 0.40 and 0.28. The seventh step reaches
  // 0.16, below the limit, and stops the timer. On a plate 125 wide each step adds 6.25 to both
  // width and height, so the flash ends 37.5 larger.
  flashOpacity_ -= FlashFade;
  if (!flash_ || flashOpacity_ <= FaintestFlash) return stopEffect();
  flash_->setSize({width() + flashGrowth_, height() + flashGrowth_});
  flash_->setOpacity(static_cast<int>(flashOpacity_ * Opaque));
  flash_->setVisible(true);
}

ButtonManager::ButtonManager()
    : ripple_(add(sprite(picture::Transparent)).hidden()), flash_(add(nineSlice(picture::PressFlash, {})).hidden()) {
  setSwallowsTouches(true);
  setTouchEnabled(true);
}

template <class Button>
Handle<Button> ButtonManager::enlist(Handle<Button> button, Point position) {
  // Entries of destroyed buttons are dropped here, so the list does not grow when buttons are
  // replaced again and again.
  std::erase_if(buttons_, [](const Weak<BaseButton>& listed) { return !listed; });
  buttons_.emplace_back(button);
  return add(button).at(position);
}

Handle<CircleButton> ButtonManager::addCircle(Point position, Picture normal, Picture pressed, Callback onTap) {
  return enlist(make<CircleButton>(sprite(normal), lookOrNone(pressed), std::move(onTap), ripple_), position);
}

Handle<CircleButton> ButtonManager::addCircle(Point position, Picture normal, Picture pressed, std::string title,
                                              Callback onTap) {
  auto button = addCircle(position, normal, pressed, std::move(onTap));
  button->setTitle(std::move(title));
  return button;
}

Handle<CircleButton> ButtonManager::addCircle(Point position, const Handle<Node>& look, Callback onTap) {
  return enlist(make<CircleButton>(look, nullptr, std::move(onTap), ripple_), position);
}

Handle<RectButton> ButtonManager::addRect(Point position, Picture normal, Picture pressed, Callback onTap) {
  return addRect(position, sprite(normal), lookOrNone(pressed), std::move(onTap));
}

Handle<RectButton> ButtonManager::addRect(Point position, const Handle<Node>& normal, const Handle<Node>& pressed,
                                          Callback onTap) {
  return enlist(make<RectButton>(normal, pressed, std::move(onTap), flash_), position);
}

Handle<RectButton> ButtonManager::addRect(Point position, const Handle<Node>& look, Callback onTap) {
  return addRect(position, look, nullptr, std::move(onTap));
}

Handle<RectButton> ButtonManager::addAnimated(Point position, const engine::Frames& frames, Picture pressed,
                                              Callback onTap) {
  const auto normal = sprite(picture::Transparent).unstretched();
  const auto selected = inProportion(lookOrNone(pressed));
  // The null flash makes `startEffect` return at once, so an animated button shows only its
  // pressed look, or shrinks.
  auto button = enlist(make<RectButton>(normal, selected, std::move(onTap), nullptr), position);
  if (selected) button->setSize(selected->size());
  normal->run(action::forever(action::animate(frames, AnimatedFrameSeconds)), AnimationAction);
  return button;
}

Handle<RectButton> ButtonManager::addPlate(Point position, Picture normal, Picture pressed,
                                           const Handle<Label>& caption, Callback onTap, Size size) {
  // Stretching changes the look's scale and not its size, so the button has taken the raw
  // picture's size; `sized` replaces that with the plate's.
  auto button = addRect(position, stretchedTo(normal, size), stretchedTo(pressed, size), std::move(onTap)).sized(size);
  button->addCaption(caption);
  return button;
}

Handle<RectButton> ButtonManager::addConfirm(Point position, std::string caption, Callback onTap, Size size) {
  return addPlate(position, picture::ConfirmButton, picture::ConfirmButtonPressed,
                  label(std::move(caption), CaptionSize, color::ConfirmCaption), std::move(onTap), size);
}

Handle<RectButton> ButtonManager::addCancel(Point position, std::string caption, Callback onTap, Size size) {
  return addPlate(position, picture::CancelButton, picture::CancelButtonPressed, label(std::move(caption), CaptionSize),
                  std::move(onTap), size);
}

Handle<CircleButton> ButtonManager::addBack(Point position, Callback onTap) {
  return addCircle(position, picture::BackButton, picture::BackButtonPressed, std::move(onTap));
}

bool ButtonManager::removeByObject(BaseButton* button) {
  // The weak entries are matched before `remove`, which may destroy the button and empty them.
  const bool listed = button && std::erase_if(buttons_, [&](const auto& other) { return other.get() == button; }) > 0;
  remove(button);
  return listed;
}

std::vector<Handle<BaseButton>> ButtonManager::getList() const {
  std::vector<Handle<BaseButton>> list;
  for (const auto& button : buttons_) {
    // A button that was destroyed or moved to another parent is left out, and so gets no touches
    // from here.
    if (button && button->parent() == this) list.emplace_back(button.get());
  }
  return list;
}

bool ButtonManager::onTouchBegan(const Touch& touch) {
  for (const auto& button : getList()) {
    // The first button to accept ends the search, so where two overlap the one added earlier wins.
    if (!button->onTouchBegan(fromCanvas(touch.location))) continue;
    pressed_ = button;
    return true;
  }
  return false;
}

void ButtonManager::onTouchMoved(const Touch& touch) {
  if (pressed_) pressed_->onTouchMoved(fromCanvas(touch.location));
}

void ButtonManager::onTouchEnded(const Touch& touch) {
  // `pressed_` is emptied before the call, so an `onTouchLost` that arrives during the callback
  // finds no press to cancel.
  if (BaseButton* button = std::exchange(pressed_, nullptr)) button->onTouchEnded(fromCanvas(touch.location));
}

void ButtonManager::onTouchLost() {
  if (BaseButton* button = std::exchange(pressed_, nullptr)) button->cancelPress();
}
