/*
 * Starts and ends a client around each test, with a controller as the running scene. Ending it
 * clears the global state that would otherwise reach the next client.
 */
#include "tests/support/ClientFixture.h"

#include "controller/SessionValue.h"
#include "controller/Settings.h"
#include "engine/MainThread.h"
#include "engine/Store.h"

namespace support {

void ClientFixture::SetUp() { startClient(); }

void ClientFixture::TearDown() {
  endClient();
  settings() = {};
}

void ClientFixture::tick(int count) {
  // The target is fixed before the first frame, since ticks_ grows while frames run.
  for (const int last = ticks_ + count; ticks_ < last;) player.frame();
}

void ClientFixture::restart() {
  endClient();
  startClient();
}

void ClientFixture::startClient() {
  // Started with the controller's own timer, this one fires in the same frames.
  controller().every("countTicks", Controller::GameController::TickSeconds, [this] { ++ticks_; });
  player.show(engine::Handle<engine::Node>(&controller()));
}

void ClientFixture::endClient() {
  player.show(engine::make<engine::Node>());
  // The frame lets the replaced scene go before the check that no controller is left.
  player.frame();
  EXPECT_FALSE(Controller::GameController::exists()) << "something holds the controller, or has built another";
  SessionState::resetAll();
  hostCallbacks() = {};
  engine::dropPostedTasks();
  engine::store::unload();
}

}  // namespace support
