/*
 * Hangs an endlessly animated mark on a node, at most one per node, because a child with the same
 * tag ends the call early.
 */
#include "Base/Elements.h"
#include "controller/FrameLists.h"
#include "controller/GameController.h"

namespace Controller {

void GameController::addAlertCharge(Node* node, Point position, float scale) {
  constexpr float FrameSeconds = 0.2F;
  if (node->childByTag(tag::ChargeAlert)) return;
  // The transparent picture is only a carrier until the animation supplies its frames.
  const auto mark = node->add(sprite(picture::Transparent), 1, tag::ChargeAlert);
  mark.at(position).scaled(scale).unstretched();
  mark->run(action::forever(action::animate(frameList(FrameList::Ready), FrameSeconds)));
}

}  // namespace Controller
