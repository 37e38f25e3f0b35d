#include "controller/GameController.h"
#include "controller/Routes.h"
#include "network/wire/MyIO.h"

namespace Controller {

namespace {

enum class UseItemResult { Used = 1, Refused = 3 };

}  // namespace

void GameController::routeSocial(Routes& routes) {
  routes.on(Command::UseItem, [this](Message& message) {
    const UseItemResult result{MyIO::readByte(&message)};
    if (result == UseItemResult::Used && pendingItemId >= 0) {
      onUseItem(std::exchange(pendingItemId, -1));
    } else if (result == UseItemResult::Refused) {
      pendingItemId = -1;
      onUserItemFail(MyIO::readString(&message));
    }
  });
}

void GameController::onUseItem(int itemId) {
  ownInfo().avatarId = itemId;
  isUpdateAvatar = true;
}

void GameController::onUserItemFail(const std::string& text) { addDialog(text); }

}  // namespace Controller
