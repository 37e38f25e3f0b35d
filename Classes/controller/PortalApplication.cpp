#include "controller/PortalApplication.h"

#include "controller/ReviewGate.h"
#include "controller/Settings.h"
#include "engine/Audio.h"
#include "engine/Http.h"
#include "network/wire/ProcessHandler.h"

void PortalApplication::launch() {
  SocketHandler::address = settings().serverHost;
  SocketHandler::port = settings().serverPort;

  const auto scene = engine::make<engine::Node>();
  ReviewGate::processStartAndroid(scene);
  engine::stage().show(scene);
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
