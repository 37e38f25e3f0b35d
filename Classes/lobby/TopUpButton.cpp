/*
 * Places the top-up button and, while showChargeAlert is set, its shine; both use the same point,
 * so moving Place moves them together.
 */
#include "lobby/TopUpButton.h"

#include "controller/GameController.h"

namespace {
constexpr Point Place{756, 40};
constexpr float ButtonScale = 1.1F;
constexpr float MarkScale = 1.115F;
}  // namespace

Handle<BaseButton> addTopUpButton(ButtonManager& buttons, Callback onTap) {
  return buttons.addCircle(Place, picture::LobbyTopUpButton, picture::LobbyTopUpButtonPressed, std::move(onTap))
      .scaled(ButtonScale);
}

void markTopUpButton(Node& screen) {
  if (controller().showChargeAlert) controller().addAlertCharge(&screen, Place, MarkScale);
}
