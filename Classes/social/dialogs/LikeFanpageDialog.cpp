/*
 * Ties the host's like button to the dialog's stay on screen: `onEnter` has it shown and `onExit`
 * has it hidden.
 */
#include "social/dialogs/LikeFanpageDialog.h"

#include "controller/GameController.h"
#include "controller/host/Host.h"

void LikeFanpageDialog::open() {
  const auto dialog = make<LikeFanpageDialog>("Like Fanpage để được nhận chip miễn phí từ Velkaro.");
  controller().likePageDialog = dialog;
  showDialog(dialog, tag::OkDialog);
}

LikeFanpageDialog::LikeFanpageDialog(std::string text) {
  addPanel();
  addMessage(std::move(text));
}

// Ignored while `wait_` is set, so the dialog stays until `setWait(false)`.
void LikeFanpageDialog::dismiss() {
  if (!wait_) close();
}

void LikeFanpageDialog::onEnter() {
  BaseDialog::onEnter();
  host()->showLikeFb(200, 128, true);
}

void LikeFanpageDialog::onExit() {
  BaseDialog::onExit();
  host()->showLikeFb(0, 0, false);
}
