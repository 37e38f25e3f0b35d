#include "controller/PortalApplication.h"

#include "controller/Settings.h"
#include "engine/Audio.h"
#include "engine/Http.h"
#include "network/wire/ProcessHandler.h"

void PortalApplication::launch() {
  SocketHandler::address = settings().serverHost;
  SocketHandler::port = settings().serverPort;

  engine::stage().show(engine::make<engine::Node>());
}

void PortalApplication::enterBackground() {
  engine::audio::stopAllEffects();
  engine::audio::stopMusic();
}

void PortalApplication::shutDown() {
  Service::ProcessHandler::getInstance()->shutdown();
  engine::http::shutDown();
  engine::audio::shutDown();
}
