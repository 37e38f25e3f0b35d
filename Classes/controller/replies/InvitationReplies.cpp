#include "controller/GameController.h"
#include "controller/Routes.h"

namespace Controller {

void GameController::routeInvitations(Routes&) {}

void GameController::addDialogYesNo(Invitation invitation) {
  invitationQueue.push_back(std::move(invitation));
  invitationDue = true;
}

}  // namespace Controller
