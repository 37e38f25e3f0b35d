#include <algorithm>

#include "Base/GenericDialogs.h"
#include "Base/NumberUtil.h"
#include "Base/SceneOrder.h"
#include "controller/GameController.h"
#include "controller/ScreenPanel.h"
#include "engine/Log.h"
#include "network/wire/CSocketClient.h"
#include "table/PlayLayer.h"

namespace Controller {
namespace {

constexpr std::int64_t SilenceLimitMs = 30'000;
constexpr std::int64_t SlowLinkMs = 20'000;
/// After a failed reconnect that was shorter than this, the dialog is left to the silence rule.
constexpr float LongReconnectSeconds = 10;

/// The screen, or the layer of the controller that holds it: a screen may be opened inside a dialog, such as the top-up
/// screen inside the table password's dialog, and then lies with that dialog and not under it.
const engine::Node* layerOf(const engine::Node& scene, const engine::Node* screen) {
  while (screen && screen->parent() && screen->parent() != &scene) screen = screen->parent();
  return screen;
}

bool hasModalAbove(const engine::Node& scene, const engine::Node* screen) {
  constexpr int ModalTags[] = {tag::OkDialog, tag::Disconnect, tag::Question, tag::Popup, tag::EmotionList};
  const engine::Node* layer = layerOf(scene, screen);
  return std::ranges::any_of(scene.children(), [&](const auto& child) {
    return std::ranges::count(ModalTags, child->tag()) > 0 && child->visible() && child.get() != layer &&
           (!layer || child->z() > layer->z());
  });
}

/// Whether the screen is a dialog that `openPopup` has made current.
bool isPopup(const VelkaLayer::BaseLayer* screen) {
  return dynamic_cast<const BaseDialog*>(screen) && screen->opener() && screen->parent() == &controller();
}

bool hasOpenPanel(const engine::Node* screen) {
  return screen && std::ranges::any_of(screen->children(), [](const auto& child) {
           const auto* panel = dynamic_cast<const ScreenPanel*>(child.get());
           return panel && panel->isOpen();
         });
}

}  // namespace

void GameController::update(float seconds) {
  current.dropDeparted();
  if (pendingLogout) onDisConnectByUser();
  applySilenceRule();
  updateWifiState();
  applyReconnectRule(seconds);
  dispatchNextMessage();
  applyModalRule();
  if (std::exchange(removeLoadingPending, false)) removeLoading();
  processQeueMessages();
  offerNextInvitation();
}

void GameController::applySilenceRule() {
  if (screenId == ScreenId::Login || isReconnecting) return;
  const auto now = Util::systemCurrentMilisecond();
  if (now - lastReceiveTime <= SilenceLimitMs) return;
  lastReceiveTime = now;
  showDisconnectDialog();
}

void GameController::updateWifiState() {
  if (wifiState == WifiState::NoTable || !tableLayer) return;
  const auto state =
      Util::systemCurrentMilisecond() - lastReceiveTime <= SlowLinkMs ? WifiState::Good : WifiState::Slow;
  if (state == wifiState) return;
  wifiState = state;
  tableLayer->changeWifiState();
}

void GameController::applyReconnectRule(float seconds) {
  if (isReconnecting) {
    reconnectDialogTimer_ += seconds;
    return;
  }
  const bool lost = CSocketClient::statusConnectSocket == ConnectionStatus::Lost;
  if (!lost || screenId == ScreenId::Login || isLoggingOut || childByTag(tag::Disconnect)) return;

  if (reconnectTries == 0) {
    reconnectTries = 1;
    reConnectServer();
  } else if (reconnectDialogTimer_ > LongReconnectSeconds) {
    reconnectDialogTimer_ = 0;
    removeLoading();
    showDisconnectDialog();
  }
}

void GameController::showDisconnectDialog() {
  if (!childByTag(tag::Disconnect)) showDialog(engine::make<DisConnectDialog>(), tag::Disconnect, z::Top);
}

void GameController::dispatchNextMessage() {
  std::unique_ptr<Message> message;
  {
    const std::lock_guard lock(mutexGame_);
    if (messages_.empty()) return;
    message = std::move(messages_.front());
    messages_.pop_front();
  }
  try {
    serviceMessage(*message);
  } catch (const ShortPayload& error) {
    engine::log("dropped command ", message->getCommand(), ": ", error.what());
  }
  current.dropDeparted();
}

void GameController::applyModalRule() {
  VelkaLayer::BaseLayer* screen = current;
  const bool busyItself = isSideModal || hasOpenPanel(screen);
  if (!busyItself && !hasModalAbove(*this, screen)) {
    if (isPopup(screen)) {
      // The screen that opened it stays dimmed, and enabling takes the cover away.
      if (screen->controlDisabled) screen->enableControl();
      if (!childByTag(tag::Cover)) addTrans();
      return;
    }
    removeTrans();
    if (screen) screen->enableControl();
    return;
  }
  // A cover would dim the screen's own panel, and the emoticon list too.
  if (!busyItself && !childByTag(tag::EmotionList) && !childByTag(tag::Cover)) addTrans();
  if (screen && !screen->controlDisabled) screen->disableControl();
}

}  // namespace Controller
