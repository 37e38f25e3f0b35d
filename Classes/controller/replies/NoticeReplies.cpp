#include <algorithm>

#include "Base/NumberUtil.h"
#include "controller/FileOperation.h"
#include "controller/GameController.h"
#include "controller/Routes.h"
#include "controller/RunTextLayer.h"
#include "controller/host/Host.h"
#include "network/wire/MyIO.h"

namespace Controller {

namespace {

ItemNotifyModel readNotification(Message& message) { return {MyIO::readLong(&message), MyIO::readString(&message)}; }

void addNotify(const ItemNotifyModel& notification, std::int64_t serverTime) {
  host()->createNotify(notification.text, Util::saturatingSubtract(notification.time, serverTime));
}

}  // namespace

void GameController::routeNotices(Routes& routes) {
  routes.on(Command::ReadNotice, &GameController::onReadNotice);
  routes.on(SubCommand::Notifications, &GameController::onGetNotify);
  routes.on(SubCommand::Banner, &GameController::onBanner);
}

// The notice line

void GameController::onReadNotice(Message& message) { showNotice(MyIO::readString(&message)); }

void GameController::showNotice(std::string text) {
  noticeQueue.push_back(std::move(text));
  runTextLayer->isRunning = false;
}

// Phone notifications. The server repeats them at every login, so the file remembers which have been scheduled.

void GameController::onGetNotify(Message& message) {
  auto fresh = readList(message, MyIO::readByte(&message), readNotification);
  auto stored = FileOperation::readNotify();
  const std::int64_t now = serverTime;

  std::erase_if(fresh, [&](const auto& item) { return std::ranges::count(stored, item.time, &ItemNotifyModel::time); });
  std::erase_if(stored, [now](const auto& item) { return item.time <= now; });
  for (auto& notification : fresh) {
    addNotify(notification, now);
    stored.push_back(std::move(notification));
  }
  FileOperation::saveNotify(stored);
}

// The lobby's banner

void GameController::onBanner(Message& message) {
  bannerSettings = {MyIO::readString(&message), MyIO::readInt(&message), MyIO::readInt(&message),
                    MyIO::readInt(&message)};
}

void GameController::resetNotify() {
  notifyEnabled = false;
  notifyBanner = nullptr;
  bannerSettings = {};
  runTextLayer->clearText();
  isSideModal = false;
}

}  // namespace Controller
