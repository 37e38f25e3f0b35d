/*
 * Shows a web page over the lobby, and keeps the controller's isShowNews true while the dialog is
 * in the scene.
 */
#include "lobby/NewDialog.h"

#include "Base/Ui.h"
#include "controller/GameController.h"

namespace {
constexpr Size PageSize{800, 410};
}  // namespace

NewDialog::NewDialog(BaseLayer* owner) : BaseDialog({0, Canvas.height}, Canvas), owner_(owner) {
  add(backdrop());
  add(sprite(picture::Logo)).at({400, 445}).scaled(0.348837F).unstretched();
  addButtons()->addBack({35, 445}, handler(this, &NewDialog::dismiss));
  add(colorBox(color::White, PageSize));
  page_ = addControl(make<engine::WebView>(PageSize));
}

void NewDialog::reload(const std::string& address) {
  if (Util::isWebAddress(address)) page_->load(address);
}

void NewDialog::onEnter() {
  BaseDialog::onEnter();
  controller().isShowNews = true;
}

void NewDialog::onExit() {
  BaseDialog::onExit();
  // The flag is cleared only while there is still a controller to hold it.
  if (Controller::GameController::exists()) controller().isShowNews = false;
}

void NewDialog::dismiss() {
  playClick();
  close([this] {
    // The owner gets its controls back only if it still exists and is still the current screen.
    if (owner_ && controller().current.get() == owner_.get()) owner_->enableControl();
  });
}
