/*
 * Supplies what the login forms share: the heading, the text fields that report to the form, and
 * two ways to start a login. Both ways go through beginLogin(), which resets the connection
 * status, shows the loading overlay and records whether the player is a guest. An account login
 * then passes its details to the controller, while a guest login sends its own request with a
 * shortened device identifier.
 */
#include "lobby/login/LoginForm.h"

#include "Base/Keyboard.h"
#include "controller/GameController.h"
#include "engine/Log.h"
#include "network/wire/CSocketClient.h"
#include "network/wire/SendData.h"

namespace {

constexpr const char* Version = "9.1.4";
constexpr int MaxEntryBytes = 30;
constexpr std::size_t ShortestDeviceId = 3;
/// A guest is known by this much of the end of the device identifier.
constexpr std::size_t GuestIdLength = 30;

/// Gives the device identifier to log in with.
std::string beginLogin(bool guest) {
  CSocketClient::statusConnectSocket = ConnectionStatus::Idle;
  playClick();
  controller().addLoading();
  controller().isPlayTrial = guest;
  // An identifier under 3 bytes counts as missing, so the controller is asked for it before the
  // return reads it.
  if (controller().deviceId.size() < ShortestDeviceId) controller().getDeviceId();
  engine::log("login with deviceId: ***");
  return controller().deviceId;
}

}  // namespace

void LoginForm::addHeading() {
  add(backdrop());
  const auto version = add(label(Version, 15)).anchored(anchor::BottomRight);
  // The anchor is at the bottom, so subtracting the height keeps the label's top edge at 475.
  version.at({790, 475 - version->height()});
  add(sprite(picture::Logo)).anchored(anchor::Bottom).at({400, 395}).scaled(0.465116F).unstretched();
  add(sprite(picture::FormDivider)).anchored(anchor::Bottom).at({400, 375});
}

Handle<EditText> LoginForm::addFormField(Rect box, std::string hint, Entry entry, ReturnType action) {
  return addField(box.origin(), {.size = box.size(),
                                 .background = picture::FormField,
                                 .hint = std::move(hint),
                                 .maxLength = MaxEntryBytes,
                                 .centred = true,
                                 .password = entry == Entry::Password,
                                 .returnType = action,
                                 .watcher = this});
}

// The keyboard lies on top, so it has had the key first and is now sliding away.
bool LoginForm::isKeyboardLeaving() {
  const auto* keyboard = input::Keyboard::getInstance();
  return keyboard && keyboard->visible();
}

void LoginForm::logInWithAccount(const std::string& nick, const std::string& password) {
  const auto deviceId = beginLogin(false);
  controller().onLoginClick(nick, password, deviceId, false);
}

void LoginForm::logInAsGuest() {
  auto id = beginLogin(true);
  // Keeps the end of the identifier: of 36 bytes the first 6 are dropped. Only this local copy is
  // cut.
  if (id.size() > GuestIdLength) id.erase(0, id.size() - GuestIdLength);
  // The callback holds its own copy of id, so it can run after this function has returned.
  controller().connectForLogin([id] { SendData::sendPlayTrial(SendData::ClientVersion, id); });
}
