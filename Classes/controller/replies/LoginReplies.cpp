#include "controller/GameController.h"
#include "controller/Routes.h"
#include "network/wire/MyIO.h"

namespace Controller {

void GameController::routeLogin(Routes& routes) {
  routes.on(Command::Register,
            [this](Message& message) { MyIO::readByte(&message) != 0 ? onRegSuccess() : onRegFail(); });
}

void GameController::onRegSuccess() { addDialog("Đăng ký thành công!"); }

void GameController::onRegFail() { addDialog("Đăng ký thất bại!"); }

}  // namespace Controller
