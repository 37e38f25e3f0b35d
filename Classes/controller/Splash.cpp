/*
 * Resets the connection status, lays out the logo and starts a timer. When it fires, the menu is
 * installed before the stage switches, so the controller comes up with its screen in place.
 */
#include "controller/Splash.h"

#include "Base/Elements.h"
#include "controller/GameController.h"
#include "engine/Stage.h"
#include "lobby/login/MenuLayer.h"
#include "network/wire/CSocketClient.h"

namespace {
constexpr float ShowSeconds = 1;
}  // namespace

Splash::Splash() {
  CSocketClient::statusConnectSocket = ConnectionStatus::Idle;
  add(backdrop());
  add(sprite(picture::Logo)).at({400, 240}).scaled(0.5813953F).unstretched();
  after("handOver", ShowSeconds, [] {
    MenuLayer::install();
    engine::stage().show(&controller());
  });
}
