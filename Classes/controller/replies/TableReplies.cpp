#include "controller/GameController.h"
#include "controller/Routes.h"

namespace Controller {

void GameController::routeTable(Routes&) {}

}  // namespace Controller
