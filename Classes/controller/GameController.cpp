/*
 * Builds and takes down the single controller and holds a few small helpers for its state. The
 * constructor registers the object, fills the routes, adds the notice line and the keyboard, and
 * only then links the connection and starts the tick.
 */
#include "controller/GameController.h"

#include "Base/BaseLayer.h"
#include "Base/Keyboard.h"
#include "Base/NumberUtil.h"
#include "Base/SceneOrder.h"
#include "controller/Routes.h"
#include "controller/RunTextLayer.h"
#include "controller/SessionValue.h"
#include "engine/Log.h"
#include "network/ManagerImageLoader.h"
#include "network/wire/ProcessHandler.h"
#include "network/wire/WireLog.h"

namespace Controller {
namespace {

GameController* instance = nullptr;

}  // namespace

// The constructor itself sets the instance, so nothing is stored here.
GameController* GameController::getInstance() { return instance ? instance : engine::make<GameController>().get(); }

bool GameController::exists() { return instance != nullptr; }

GameController::GameController() {
  // First of all, because what is built below already asks for the controller.
  instance = this;
  setSize(engine::Canvas);
  slotPayTable.fill({0, 1, 1, 1});
  buildRoutes();
  runTextLayer = add(engine::make<RunTextLayer>(), z::Top);
  input::Keyboard::createKeyboard(this);

  WireLog::setSink([](std::string_view line) { engine::log(line); });
  // Comes after the routes and the notice line, so both exist before the connection reports here.
  Service::ProcessHandler::getInstance()->setOwner(this);
  every("tick", TickSeconds, [this](float seconds) { update(seconds); });
}

GameController::~GameController() {
  // Unlinked first, so the connection has no owner while the rest is taken down.
  Service::ProcessHandler::getInstance()->setOwner(nullptr);
  ManagerImageLoader::getInstance()->destroy();
  SessionState::resetAll();
  instance = nullptr;
}

void GameController::setMenuScreen(VelkaLayer::BaseLayer* screen, std::function<void()> rebuild) {
  menuScreen = screen;
  rebuildMenuScreen_ = std::move(rebuild);
}

bool GameController::isLobbyCurrent() const { return current && current->tag() == tag::Lobby; }

void GameController::changeOwnMoney(std::int64_t change) {
  // The sum stops at the limit of the type and doesn't wrap round.
  player.setMoney(Util::saturatingAdd(ownInfo().money, change));
  isXUpdateMoneyPlayer = true;
}

void GameController::forgetJoinRequests() { isJoinGame = isJoinRoom = isSendJoinTable = isPlayGame = false; }

}  // namespace Controller
