/*
 * Manages the dialogs, the queue of texts for the OK dialog, and the overlays above the screens.
 * The dialog stack is sorted by z and its last entry takes the touches. Queued texts are shown one
 * at a time, and okDialog_ tells whether the next has to wait.
 */
#include <algorithm>

#include "Base/GenericDialogs.h"
#include "Base/SceneOrder.h"
#include "Base/notificationTOAST.h"
#include "controller/GameController.h"
#include "controller/QueuedToast.h"
#include "lobby/MainLayer.h"

namespace Controller {
namespace {

/// Dims what lies under it. It keeps touches from there only while a dialog lies above it, because a table's own
/// dialogs and menus lie under it and must never be locked out.
class Cover final : public engine::ColorLayer {
 public:
  Cover() : ColorLayer({0, 0, 0, 100}) {
    setTouchEnabled(true);
    setSwallowsTouches(true);
  }

 private:
  // Looks from its own place to the end of the parent's children, and claims the touch only if a
  // visible dialog comes later; otherwise the touch passes on to what lies below.
  bool onTouchBegan(const engine::Touch&) override {
    const auto& siblings = parent()->children();
    const auto self = std::ranges::find(siblings, this, &engine::Handle<Node>::get);
    return std::any_of(self, siblings.end(),
                       [](const auto& above) { return above->visible() && dynamic_cast<BaseDialog*>(above.get()); });
  }
};

// Several children may share a tag, so it removes until none is found.
void removeAllTagged(engine::Node& parent, int tag) {
  while (auto* child = parent.childByTag(tag)) parent.remove(child);
}

}  // namespace

// The dialog stack

void GameController::addDialog(BaseDialog* dialog) {
  // Dead entries go first, so the code below can use every handle; a dialog that is added again is
  // moved and not doubled.
  std::erase_if(dialogStack, [dialog](const auto& open) { return !open || open == dialog; });
  // Finds the first dialog with a higher z. With 1 and 5 open, a new 3 goes between them and gets
  // no touches, while a new 5 goes last and the old 5 loses them.
  const auto above = std::ranges::find_if(dialogStack, [dialog](const auto& open) { return open->z() > dialog->z(); });
  if (above != dialogStack.end()) {
    dialog->setTouch(false);
  } else if (!dialogStack.empty()) {
    dialogStack.back()->setTouch(false);
  }
  dialogStack.emplace(above, dialog);
}

void GameController::removeDiaLog(BaseDialog* dialog) {
  const auto removed = std::erase_if(dialogStack, [dialog](const auto& open) { return !open || open == dialog; });
  // Hands the touches to whichever dialog is now last. Nothing changes when no entry was dropped.
  if (removed > 0 && !dialogStack.empty()) dialogStack.back()->setTouch(true);
}

void GameController::removeAllDialog() {
  // The stack is emptied before the loop, so a dialog that takes itself off while it is removed
  // can't disturb the iteration.
  for (const auto& dialog : std::exchange(dialogStack, {})) {
    if (dialog) dialog->removeFromParent();
  }
}

void GameController::removeDialog() { removeAllTagged(*this, tag::Question); }

// Texts for the OK dialog

void GameController::addDialog(std::string text) {
  showPopup(std::move(text));
  allowNextText();
  isRequestServer = false;
}

void GameController::showPopup(std::string text) { textQueue.push_back(std::move(text)); }

bool GameController::isOkDialogShown() const { return okDialog_ && okDialog_->inScene(); }

// Only forgets the dialog and does not close it, so the next text may open over it.
void GameController::allowNextText() { okDialog_ = nullptr; }

void GameController::processQeueMessages() {
  if (textQueue.empty() || isOkDialogShown()) return;
  removeLoading();
  showDialogOk(textQueue.front());
  // Popped after the dialog is built, because showDialogOk receives the text by reference.
  textQueue.pop_front();
}

void GameController::showDialogOk(const std::string& text, int seconds, int kind) {
  // Cleared so that a plain text doesn't inherit the action of an earlier dialog; a caller that
  // wants one must set it after this call.
  okDialogAction = OkAction::None;
  const auto dialog =
      engine::make<OkDialog>(text, seconds, kind, "Đóng", [this](bool pressed) { onOKDialog(pressed); });
  showDialog(dialog, tag::OkDialog);
  okDialog_ = dialog;
}

void GameController::onOKDialog(bool pressed) {
  removeTrans();
  // Comes before the actions, so a text that they queue doesn't wait for the dialog being closed.
  allowNextText();
  if (pressed && okDialogAction == OkAction::Rate) onClickRateApp();
  if (pressed && okDialogAction == OkAction::LikePage && mainScreen) mainScreen->onClickView();
}

// Overlays

void GameController::addLoading() {
  if (!childByTag(tag::Loading)) add(engine::make<notificationTOAST>(), z::Top, tag::Loading);
}

void GameController::removeLoading() { removeAllTagged(*this, tag::Loading); }

void GameController::addTrans() {
  removeTrans();
  add(engine::make<Cover>(), z::Cover, tag::Cover);
}

void GameController::removeTrans() { removeByTag(tag::Cover); }

void GameController::showToast(const std::string& text, float seconds) {
  // A toast that is still on this node takes the text into its own queue, and the new duration is
  // then not used.
  if (toast_ && toast_->parent() == this) return toast_->queue(text);
  toast_ = add(engine::make<QueuedToast>(text, seconds), z::ControllerToast);
}

}  // namespace Controller
