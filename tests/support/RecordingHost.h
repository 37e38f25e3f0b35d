/*
 * Stands in for the application that hosts the client, so that a test can check what the client
 * asked of it. Constructing it installs it as the host. From then on the overridden requests go
 * through one private template that turns name and arguments into text and appends it to a list
 * guarded by a mutex. The test reads or empties that list, and plays the application's answers
 * itself through the static functions, because a recorded purchase or advertisement triggers no
 * report on its own.
 */
#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controller/host/Host.h"
#include "engine/Log.h"

/// Is the process's host for as long as it lives, and writes down each call as a text such as "purchase(T-17, 2)".
/// It reports back as the application would; the client hears of that in the next frame.
class RecordingHost : public Host {
 public:
  RecordingHost() {
    // The empty deleter leaves ownership with the test: the shared pointer must not delete an
    // object it did not allocate. The destructor therefore has to take the host away before the
    // memory goes.
    setHost(std::shared_ptr<Host>(this, [](Host*) {}));
  }
  RecordingHost(const RecordingHost&) = delete;
  RecordingHost& operator=(const RecordingHost&) = delete;
  ~RecordingHost() override { setHost(nullptr); }

  std::string deviceId = "test-device";
  std::set<std::string> installedPackages;

  /// The calls so far, in order. The two queries are not among them.
  std::vector<std::string> calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
  }

  /// As `calls`, and forgets them.
  std::vector<std::string> takeCalls() {
    const std::lock_guard lock(mutex_);
    // Reading and emptying under one lock means that a call recorded meanwhile lands either in
    // this result or in the next.
    return std::exchange(calls_, {});
  }

  static void finishPurchase(const std::string& text, int value) { reportPurchaseFinished(text, value); }
  static void finishAd() { reportAdWatched(); }
  static void likeFanpage(int value) { reportFanpageLiked(value); }

  std::string getIdentificationDevice() override { return deviceId; }
  bool ktUngDungCaiDat(const std::string& package) override { return installedPackages.contains(package); }

  // In these overrides __func__ is the bare method name, so renaming one changes the text that
  // tests compare with.
  void onLoginSuccess(const std::string& text) override { record(__func__, text); }
  void openLinkWeb(const std::string& address) override { record(__func__, address); }
  void sendIntentMsg(const std::string& text, int number) override { record(__func__, text, number); }
  void callLiveAdmin(const std::string& phoneNumber) override { record(__func__, phoneNumber); }
  void sendToOther(const std::string& text) override { record(__func__, text); }
  void createNotify(const std::string& text, std::int64_t delay) override { record(__func__, text, delay); }
  void purchase(const std::string& transaction, int product) override { record(__func__, transaction, product); }
  void onUpdatePurchase(const std::string& text, int status) override { record(__func__, text, status); }
  void showAd() override { record(__func__); }
  void installApp(const std::string& first, const std::string& second, const std::string& third) override {
    record(__func__, first, second, third);
  }
  void addPkWithCm(const std::string& package, const std::string& comment) override {
    record(__func__, package, comment);
  }
  void openFanpage(const std::string& pageId) override { record(__func__, pageId); }
  void showLikeFb(int x, int y, bool visible) override { record(__func__, x, y, visible); }

 private:
  template <class... Arguments>
  void record(const std::string& method, const Arguments&... arguments) {
    std::string call = method + "(";
    // The separator is empty for the first argument and ", " from then on, giving "purchase(T-17,
    // 2)". With no arguments, as for showAd, the fold below is empty and leaves it unused.
    [[maybe_unused]] const char* separator = "";
    ((call += std::exchange(separator, ", "), engine::detail::appendLogPiece(call, arguments)), ...);
    const std::lock_guard lock(mutex_);
    calls_.push_back(call + ")");
  }

  mutable std::mutex mutex_;
  std::vector<std::string> calls_;
};
