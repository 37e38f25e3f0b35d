#include "controller/PortalApplication.h"

#include "Base/PicturePacks.h"
#include "controller/ReviewGate.h"
#include "controller/Settings.h"
#include "engine/Audio.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "network/wire/ProcessHandler.h"

void PortalApplication::launch() {
  SocketHandler::address = settings().serverHost;
  SocketHandler::port = settings().serverPort;

  const engine::Point stretch = engine::stage().stretch();
  Util::usePictureSet(settings().pictures.value_or(Util::pictureSetFor(stretch)));
  engine::log(Util::pictureSet() == PictureSet::Doubled ? "Pictures drawn at twice the size" : "Pictures drawn small",
              ", for ", stretch.x, " by ", stretch.y, " pixels a point");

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
