/*
 * Brings the server's notices to the player as a running line of text, as phone notifications and
 * as a banner in the lobby. Texts wait in noticeQueue for runTextLayer, and notifications are
 * compared with a stored list before the host schedules them. The banner's settings are kept in
 * bannerSettings, so createNotify can still build it when the lobby was not there as they came.
 * News, alert buttons and invite notices are not kept: they take effect if the lobby is the
 * current screen and are dropped otherwise.
 */
#include <algorithm>

#include "Base/NumberUtil.h"
#include "controller/FileOperation.h"
#include "controller/GameController.h"
#include "controller/Routes.h"
#include "controller/RunTextLayer.h"
#include "controller/host/Host.h"
#include "lobby/MainLayer.h"
#include "lobby/NotificationDialog.h"
#include "network/wire/MyIO.h"

namespace Controller {

namespace {

ItemNotifyModel readNotification(Message& message) { return {MyIO::readLong(&message), MyIO::readString(&message)}; }

void addNotify(const ItemNotifyModel& notification, std::int64_t serverTime) {
  // The host gets the time that is left, not the moment itself: 5000 at server time 2000 gives
  // 3000. Saturating keeps extreme values from wrapping round.
  host()->createNotify(notification.text, Util::saturatingSubtract(notification.time, serverTime));
}

}  // namespace

void GameController::routeNotices(Routes& routes) {
  routes.on(Command::ReadNotice, &GameController::onReadNotice);
  routes.on(SubCommand::Notifications, &GameController::onGetNotify);
  routes.on(SubCommand::Banner, &GameController::onBanner);
  routes.on(SubCommand::News, &GameController::onNews);
  routes.on(SubCommand::AlertButton, &GameController::onAlertButton);
  routes.on(SubCommand::NoticeInvite, &GameController::onNoticeInvite);
}

// The notice line

void GameController::onReadNotice(Message& message) { showNotice(MyIO::readString(&message)); }

void GameController::showNotice(std::string text) {
  noticeQueue.push_back(std::move(text));
  // The text has only joined the queue so far; these two lines make the layer turn to it.
  runTextLayer->isRunning = false;
  runTextLayer->wake();
}

// Phone notifications. The server repeats them at every login, so the file remembers which have been scheduled.

void GameController::onGetNotify(Message& message) {
  auto fresh = readList(message, MyIO::readByte(&message), readNotification);
  auto stored = FileOperation::readNotify();
  const std::int64_t now = serverTime;

  // Items are matched by time alone, and before the expired ones leave the store. With 100 and 900
  // stored, 500 as now and 100, 900 and 1200 arriving, only 1200 is scheduled and the store ends
  // as 900 and 1200. In the other order 100 would be forgotten first and scheduled again.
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
  createNotify();
}

void GameController::createNotify() {
  if (!notifyEnabled || !mainScreen || bannerSettings.pictureUrl.empty()) return;
  // One banner is reused; later settings load a new picture into it.
  if (!notifyBanner) {
    const auto banner = make<NotificationDialog>(mainScreen);
    mainScreen->addBanner(banner);
    notifyBanner = banner;
  }
  notifyBanner->startLoadImg(bannerSettings.pictureUrl, bannerSettings.showSeconds, bannerSettings.hideSeconds,
                             static_cast<NotificationDialog::Type>(bannerSettings.type));
}

void GameController::resetNotify() {
  // After this createNotify does nothing until the flag is set again and new settings with a
  // picture have come.
  notifyEnabled = false;
  notifyBanner = nullptr;
  bannerSettings = {};
  runTextLayer->clearText();
  isSideModal = false;
}

// For the lobby, while it is the current screen

void GameController::onNews(Message& message) {
  const std::string address = MyIO::readString(&message);
  if (auto* lobby = current.as<MainLayer>()) lobby->onNews(address);
}

void GameController::onAlertButton(Message& message) {
  const int buttonId = MyIO::readByte(&message);
  if (auto* lobby = current.as<MainLayer>()) lobby->alertButton(buttonId);
}

void GameController::onNoticeInvite(Message& message) {
  MyIO::readString(&message);  // never shown
  if (auto* lobby = current.as<MainLayer>()) lobby->showEarnMenu();
}

}  // namespace Controller
