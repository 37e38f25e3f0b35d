#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <sys/types.h>

#include "controller/host/Host.h"

namespace desktop {

/// The host on a desktop. It has a device identifier and opens web links; what takes a phone only leaves a line in the
/// log. It never reports back, since no purchase, ad or like happens here.
class DesktopHost : public Host {
 public:
  /// Without a `deviceId` it takes the one kept in the writable path, and makes that on the first run.
  /// `opener` is the program that is given a link.
  explicit DesktopHost(std::string deviceId = {}, std::string opener = "xdg-open");

  std::string getIdentificationDevice() override { return deviceId_; }
  void onLoginSuccess(const std::string& /*text*/) override {}
  void openLinkWeb(const std::string& address) override;
  void sendIntentMsg(const std::string& text, int number) override;
  void callLiveAdmin(const std::string& phoneNumber) override;
  void sendToOther(const std::string& text) override;
  void createNotify(const std::string& text, std::int64_t delay) override;
  void purchase(const std::string& transaction, int product) override;
  void onUpdatePurchase(const std::string& text, int status) override;
  void showAd() override;
  bool ktUngDungCaiDat(const std::string& /*package*/) override { return false; }
  void installApp(const std::string& first, const std::string& second, const std::string& third) override;
  void addPkWithCm(const std::string& package, const std::string& comment) override;
  void openFanpage(const std::string& pageId) override;
  void showLikeFb(int x, int y, bool visible) override;

 private:
  void startOpener(std::string address);

  const std::string deviceId_;
  const std::string opener_;
  std::mutex openersMutex_;
  std::vector<pid_t> runningOpeners_;
};

}  // namespace desktop
