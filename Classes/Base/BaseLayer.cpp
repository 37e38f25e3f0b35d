/*
 * Passes control between screens. `handOverTo` disables this screen, records it as the other's
 * opener and makes the other current; `handBack` reverses that on closing. Registered controls
 * follow `controlsOn`, and `updateControls` applies its answer to them.
 */
#include "Base/BaseLayer.h"

#include "Base/BaseDialog.h"
#include "controller/GameController.h"

namespace VelkaLayer {

BaseLayer::BaseLayer() { setKeysEnabled(true); }

void BaseLayer::changeScreen(int code) {
  pending = true;
  pendingCode = code;
}

std::optional<int> BaseLayer::takePending() {
  // The request is cleared before its code is handed out, so a handler that calls `changeScreen`
  // leaves a fresh request instead of having it wiped.
  if (!std::exchange(pending, false)) return std::nullopt;
  return std::exchange(pendingCode, NoRequest);
}

void BaseLayer::servePending(float seconds, std::function<void(int)> carryOut) {
  every("pending", seconds, [this, carryOut = std::move(carryOut)] {
    if (const auto code = takePending()) carryOut(*code);
  });
}

void BaseLayer::disableControl() {
  setKeysEnabled(false);
  if (!std::exchange(controlDisabled, true)) updateControls();
}

void BaseLayer::enableControl() {
  if (Controller::GameController::exists()) controller().removeTrans();
  setKeysEnabled(true);
  setVisible(true);
  // The controls are walked only when a disabled spell ends, so repeated calls are cheap and do
  // not switch on a control that was turned off by itself.
  if (std::exchange(controlDisabled, false)) updateControls();
}

void BaseLayer::addTransparent() {
  removeByTag(tag::Cover);
  add(dimLayer());
}

void BaseLayer::removeTransparent() { removeByTag(tag::Cover); }

void BaseLayer::registerControl(Layer* control) {
  std::erase_if(controls_, [](const Weak<Layer>& known) { return !known; });
  controls_.emplace_back(control);
  if (!controlsOn()) control->setTouchEnabled(false);
}

void BaseLayer::updateControls() {
  // The loop walks a copy, so it survives a change to `controls_` that switching a control may
  // cause.
  for (const auto& control : std::vector(controls_)) {
    if (control) control->setTouchEnabled(controlsOn());
  }
}

Handle<ButtonManager> BaseLayer::addButtons(int z) { return addControl(make<ButtonManager>()).z(z); }

Handle<EditText> BaseLayer::addField(Point corner, const FieldSpec& spec) {
  return addControl(make<EditText>(this, spec)).at(corner);
}

void BaseLayer::openDialog(BaseDialog* dialog, int z) {
  addTransparent();
  dialog->dimsOpener_ = true;
  openChildScreen(dialog, z);
  controller().addDialog(dialog);
}

void BaseLayer::openPopup(BaseDialog* dialog, int z) {
  handOverTo(dialog);
  showDialog(dialog, dialog->tag(), z);
  controller().addTrans();
}

void BaseLayer::openScreen(BaseLayer* screen, int z) {
  setVisible(false);
  handOverTo(screen);
  controller().add(screen, z);
}

void BaseLayer::openChildScreen(BaseLayer* screen, int z) {
  handOverTo(screen);
  add(screen, z);
}

void BaseLayer::openSideDialog(BaseDialog* dialog, int z) {
  controller().isSideModal = true;
  // No opener is recorded here, so `handBack` has nothing to return; this mark is what makes
  // `undoOpening` clear `isSideModal`.
  dialog->holdsSideModal_ = true;
  disableControl();
  controller().addDialog(add(dialog, z).get());
}

void BaseLayer::closeScreen() {
  handBack();
  removeFromParent();
}

void BaseLayer::handOverTo(BaseLayer* other) {
  disableControl();
  other->opener_ = this;
  controller().current = other;
}

void BaseLayer::handBack() {
  // The opener is forgotten before the checks, so a second call, as from `onExit` after `close`,
  // returns at once.
  BaseLayer* opener = std::exchange(opener_, nullptr);
  if (!opener || !Controller::GameController::exists()) return;
  const BaseLayer* current = controller().current;
  if (current && current != this && current != opener) return;
  controller().current = opener;
  opener->enableControl();
}

}  // namespace VelkaLayer
