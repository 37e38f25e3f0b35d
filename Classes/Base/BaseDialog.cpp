/*
 * Carries a modal dialog from the controller's stack to its removal. `showDialog` puts it in the
 * scene and on the stack, and entering the scene turns its controls on. Both `close` and `onExit`
 * go through `undoOpening`, which clears each mark as it uses it, so the second pass finds none
 * left.
 */
#include "Base/BaseDialog.h"

#include "controller/GameController.h"

namespace {
constexpr float MiddleX = Canvas.width / 2;
constexpr float PanelShadow = 50;
constexpr float TextWidth = 350;
}  // namespace

BaseDialog::BaseDialog(Point topLeft, Size size) {
  setArea(topLeft, size);
  setTag(tag::Popup);
  setTouchEnabled(true);
}

void BaseDialog::setArea(Point topLeft, Size size) {
  // The rectangle is kept by its lower-left corner, so the height comes off the top: the default
  // {100, 353} with 600 by 225 gives a bottom edge at 128.
  area_ = {topLeft.x, topLeft.y - size.height, size.width, size.height};
}

Handle<NineSlice> BaseDialog::createBgPop(Size size, float top) {
  return nineSlice(picture::DialogPanel, {size.width, size.height + PanelShadow})
      .anchored(anchor::Top)
      .at({MiddleX, top});
}

Handle<NineSlice> BaseDialog::addPanel(float width) { return add(createBgPop({width, area_.height}, area_.top())); }

Handle<Label> BaseDialog::addTitle(std::string text) {
  const auto title = label(std::move(text), 24).wrapped(TextWidth).aligned(Align::Center);
  return add(title).anchored(anchor::Top).at({MiddleX, area_.top() - 20});
}

Handle<Label> BaseDialog::addMessage(std::string text, float fontSize, float boxHeight) {
  const auto message = label(std::move(text), fontSize).boxed({TextWidth, boxHeight});
  return add(message).aligned(Align::Center, VerticalAlign::Middle).anchored(anchor::Top).at({MiddleX, area_.top()});
}

Handle<EditText> BaseDialog::addLineField(std::string hint, int maxLength) {
  return addField({199, area_.top() - 118}, {.size = {402, 38},
                                             .background = picture::DialogField,
                                             .hint = std::move(hint),
                                             .maxLength = maxLength,
                                             .centred = true,
                                             .returnType = ReturnType::Done});
}

Handle<ButtonManager> BaseDialog::addChoice(Callback onOk, Callback onCancel, float y, float cancelX) {
  auto buttons = addButtons();
  buttons->addConfirm({325, y}, "Đồng ý", std::move(onOk));
  buttons->addCancel({cancelX, y}, "Huỷ", std::move(onCancel));
  return buttons;
}

Callback BaseDialog::closing(Callback then) { return withClick(this, &BaseDialog::close, std::move(then)); }

void BaseDialog::close(const Callback& then) {
  if (!parent()) return;
  // The opener has its controls back before the callback runs, which may well open something else over it.
  undoOpening();
  if (then) then();
  removeFromParent();
}

void BaseDialog::undoOpening() {
  if (!Controller::GameController::exists()) return;
  controller().removeDiaLog(this);
  // The exchange gives the mark up once, so a second call cannot clear `isSideModal` after another
  // side dialog has set it.
  if (std::exchange(holdsSideModal_, false)) controller().isSideModal = false;
  if (std::exchange(dimsOpener_, false) && opener()) opener()->removeTransparent();
  // This comes last because it forgets the opener, which the line above still needs.
  handBack();
}

void BaseDialog::setTouch(bool enabled) {
  if (!inScene()) return;
  takesTouches_ = enabled;
  updateControls();
}

// Outside the scene `controlsOn` holds anyway; from here on it depends on `takesTouches_`, which
// therefore has to be set.
void BaseDialog::onEnter() { setTouch(true); }

void BaseDialog::onExit() {
  undoOpening();
  takesTouches_ = false;
}

bool BaseDialog::onTouchBegan(const Touch& touch) {
  // With `useBaseTouch` on, the dialog does not wait at all. A touch inside the rectangle is
  // declined here, so `onTouchEnded` deals with taps that began outside.
  const bool waitsItsTurn = !useBaseTouch && !(takesTouches_ && visible()) && !controller().dialogStack.empty();
  return !waitsItsTurn && !isContainPoint(touch.location);
}

void BaseDialog::onTouchEnded(const Touch& touch) {
  if (!isContainPoint(touch.location)) onTouchOutOfSize();
}

void showDialog(BaseDialog* dialog, int tag, int z) {
  controller().add(dialog, z, tag);
  controller().addDialog(dialog);
}
