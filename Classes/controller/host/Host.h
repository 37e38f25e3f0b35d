#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

/// What the client asks of the application around it: the activity on a phone, the launcher on a desktop. The functions
/// bear the names of the activity's methods and may be called from any thread. Texts are UTF-8.
class Host {
 public:
  virtual ~Host() = default;

  /// The identifier to which a play-now account is bound; empty when there is none.
  virtual std::string getIdentificationDevice() = 0;
  virtual void onLoginSuccess(const std::string& text) = 0;

  virtual void openLinkWeb(const std::string& address) = 0;
  /// Prepares an SMS for the user to send.
  virtual void sendIntentMsg(const std::string& text, int number) = 0;
  /// Calls customer care.
  virtual void callLiveAdmin(const std::string& phoneNumber) = 0;
  /// Offers a text for sharing.
  virtual void sendToOther(const std::string& text) = 0;
  /// Schedules a local notification. The delay is in the unit of the server's clock.
  virtual void createNotify(const std::string& text, std::int64_t delay) = 0;

  /// Starts a store purchase, whose end comes back as `HostCallbacks::updatePurchase`.
  virtual void purchase(const std::string& transaction, int product) = 0;
  /// Passes on the server's verdict on a purchase.
  virtual void onUpdatePurchase(const std::string& text, int status) = 0;
  /// Plays a rewarded ad; one that was watched comes back as `HostCallbacks::onLoadedAdView`.
  virtual void showAd() = 0;

  /// Whether the app with this package name is installed.
  virtual bool ktUngDungCaiDat(const std::string& package) = 0;
  /// Offers another app. The three texts are the server's, and only the application knows their meaning.
  virtual void installApp(const std::string& first, const std::string& second, const std::string& third) = 0;
  /// Invites the user to rate an app, with a prepared comment.
  virtual void addPkWithCm(const std::string& package, const std::string& comment) = 0;

  virtual void openFanpage(const std::string& pageId) = 0;
  /// Shows or hides the application's own like button; a like comes back as `HostCallbacks::clickLikeFanpage`.
  virtual void showLikeFb(int x, int y, bool visible) = 0;
};

/// The host of this process, never null: `host()->showAd()`. Unless another was set, it is the Java activity.
std::shared_ptr<Host> host();

/// Null goes back to the Java activity.
void setHost(std::shared_ptr<Host> host);

/// What the client does when the application reports back. They are connected and called on the main thread.
struct HostCallbacks {
  std::function<void(const std::string& text, int value)> updatePurchase;
  std::function<void()> onLoadedAdView;
  std::function<void(int value)> clickLikeFanpage;
};

HostCallbacks& hostCallbacks();

// How a host reports back, from any thread. The callback runs in the next frame.
void reportPurchaseFinished(std::string text, int value);
void reportAdWatched();
void reportFanpageLiked(int value);
