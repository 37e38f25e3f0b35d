#pragma once

#include "controller/host/Host.h"

/// The host on a phone: the static methods of the activity class `com.game.Dornel`, reached through JNI. A method that
/// is missing or throws is skipped with a line in the log, and a skipped query answers an empty text or false.
class JavaHost : public Host {
 public:
  std::string getIdentificationDevice() override;
  void onLoginSuccess(const std::string& text) override;
  void openLinkWeb(const std::string& address) override;
  void sendIntentMsg(const std::string& text, int number) override;
  void callLiveAdmin(const std::string& phoneNumber) override;
  void sendToOther(const std::string& text) override;
  void createNotify(const std::string& text, std::int64_t delay) override;
  void purchase(const std::string& transaction, int product) override;
  void onUpdatePurchase(const std::string& text, int status) override;
  void showAd() override;
  bool ktUngDungCaiDat(const std::string& package) override;
  void installApp(const std::string& first, const std::string& second, const std::string& third) override;
  void addPkWithCm(const std::string& package, const std::string& comment) override;
  void openFanpage(const std::string& pageId) override;
  void showLikeFb(int x, int y, bool visible) override;
};
