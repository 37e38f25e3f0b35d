/*
 * Runs the login screen: it fills in the remembered account, starts an automatic login when
 * allowed, and leads to registration, password recovery, the policy and customer care. init()
 * builds the screen both at construction and when the controller calls the handler given to it in
 * install(). The logins share the controller's isConnecting flag, which blocks a second attempt
 * until loop() releases it after too long a wait. A change of screen replaces this one by the
 * lobby.
 */
#include "lobby/login/MenuLayer.h"

#include "Base/GenericDialogs.h"
#include "Base/Texts.h"
#include "controller/GameController.h"
#include "controller/Settings.h"
#include "controller/Sms.h"
#include "controller/host/Host.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "lobby/MainLayer.h"
#include "lobby/lists/DatMatKhauDialog.h"
#include "lobby/login/DangKyLayer.h"
#include "lobby/login/PolicyScreen.h"

namespace {

constexpr float LoopSeconds = 0.03F;
/// A login that takes longer may be tried again.
constexpr float ConnectPatienceSeconds = 5;
/// Every login counts on from here, whatever count was stored.
constexpr int FirstLoginCount = 3;
constexpr int RegistrationZ = 200;

void loginFacbookClicked() {
  playClick();
  controller().addDialog(texts::NotOffered);
}

// Clears what an earlier session may have left in the controller, including isConnecting, which
// would otherwise block the login buttons.
void resetLoginState() {
  auto& state = controller();
  state.forgetJoinRequests();
  state.rateOfferPending = state.isShowBetting = state.isConnecting = false;
  state.loginCount = FirstLoginCount;
  state.getDeviceId();
  state.resetNotify();
}

}  // namespace

void MenuLayer::install() {
  const auto menu = make<MenuLayer>();
  // The handler lets the controller run init() again on this same instance.
  controller().setMenuScreen(menu, handler(menu.get(), &MenuLayer::init));
  controller().current = menu;
  controller().add(menu);
}

// The order matters: layOut() creates the fields that recallLogin() fills.
void MenuLayer::init() {
  resetLoginState();
  setPosition({0, 0});
  enableControl();
  layOut();
  recallLogin();
}

void MenuLayer::layOut() {
  addHeading();
  accountField_ = addFormField({262, 303, 276, 44}, "Tài khoản", Entry::Plain, ReturnType::Next);
  passwordField_ = addFormField({262, 239, 276, 44}, "Mật khẩu", Entry::Password, ReturnType::Go);

  const auto buttons = addButtons();
  buttons->addCircle({290, 195}, picture::SocialLoginButton, picture::SocialLoginButtonPressed, loginFacbookClicked);
  buttons->addCancel({475, 120}, "Đăng ký", withClick(this, &MenuLayer::onDangky));
  // Bound without withClick() because loginClicked() plays the click itself, either directly or
  // through beginLogin().
  buttons->addConfirm({325, 120}, "Đăng nhập", handler(this, &MenuLayer::loginClicked));
  buttons->addCircle({43, 36}, picture::CustomerCareButton, picture::CustomerCareButtonPressed,
                     handler(this, &MenuLayer::onCallClicked));
  buttons->addCircle({760, 36}, picture::QuickPlayButton, picture::QuickPlayButtonPressed,
                     handler(this, &MenuLayer::onPlayNow));
  add(label("Đăng nhập bằng facebook", 18)).anchored(anchor::Left).at({320, 195});
  add(label("Chơi ngay", 18)).anchored(anchor::Right).at({723, 38});
  addLinks();
}

void MenuLayer::addLinks() {
  const auto links = addControl(make<Menu>()).z(1);
  links->addItem(label("Quên mật khẩu", 18), withClick(this, &MenuLayer::onQuenmk))
      .anchored(anchor::TopLeft)
      .at({555, 275});
  const auto policy = links->addItem(label(PolicyScreen::Title, 18), handler(this, &MenuLayer::onPolicyClick));
  policy.anchored(anchor::BottomLeft).at({10, 475 - policy->height()}).unstretched();
  // The line is placed from the link's bounds, so the link must have its final position by now.
  add(PolicyScreen::underline(*policy));
}

void MenuLayer::recallLogin() {
  remembered_ = controller().readRememberedLogin();
  // A remembered social login leaves both fields as they are.
  if (!remembered_.social) {
    accountField_->setText(remembered_.nick);
    passwordField_->setText(remembered_.password);
  }
  // Only arms the login; loop() starts it. When `returned` is set, the fields are still filled but
  // the player has to press the button.
  autoLoginArmed_ = hasRememberedLogin() && !returned;
}

void MenuLayer::onEnter() {
  engine::log("Login screen shown");
  every("loop", LoopSeconds, [this](float seconds) { loop(seconds); });
}

void MenuLayer::loop(float seconds) {
  // This also frees the registration screen, which lies over this one.
  connectTimer_ = controller().isConnecting ? connectTimer_ + seconds : 0;
  if (connectTimer_ > ConnectPatienceSeconds) {
    // This only permits another attempt; nothing here cancels the one that is under way.
    controller().isConnecting = false;
    connectTimer_ = 0;
  }
  // The controller does so only at its next tick, and until then the Back that closes a dialog would also quit.
  if (!controller().dialogStack.empty()) disableControl();
  // Disarmed as it is read, so each init() leads to at most one automatic login. It waits for a
  // tick because init() also runs inside the constructor, before install() has handed the screen
  // to the controller.
  if (std::exchange(autoLoginArmed_, false)) remembered_.social ? loginFacbookClicked() : loginClicked();
}

void MenuLayer::onBack() {
  if (!isKeyboardLeaving()) engine::stage().quit();
}

void MenuLayer::onReturn(EditText* field, ReturnType action) {
  if (field == accountField_ && action == ReturnType::Next) passwordField_->showKeyboard();
  if (field == passwordField_ && action == ReturnType::Go) loginClicked();
}

void MenuLayer::loginClicked() {
  if (controller().isConnecting) return;
  if (accountField_->getText().empty() || passwordField_->getText().empty()) {
    playClick();
    return controller().addDialog("Hãy nhập tài khoản và mật khẩu");
  }
  logInWithAccount(accountField_->getText(), passwordField_->getText());
}

void MenuLayer::onPlayNow() {
  // Tested before isConnecting, since this path only shows a notice and starts no connection.
  if (hasRememberedLogin() && remembered_.social) return loginFacbookClicked();
  if (controller().isConnecting) return;
  // Uses the remembered account, not what the fields now hold. Without a complete remembered name
  // and password the player enters as a guest.
  hasRememberedLogin() ? logInWithAccount(remembered_.nick, remembered_.password) : logInAsGuest();
}

void MenuLayer::changeScreen(int /*code*/) {
  auto& scene = controller();
  scene.notifyEnabled = true;
  // The lobby is made and recorded in the controller before this screen is taken off the scene.
  const auto lobby = make<MainLayer>();
  scene.mainScreen = lobby;
  scene.current = lobby;
  // A slow reply may find the player reading the policy.
  scene.remove(scene.childOfType<PolicyScreen>());
  removeFromParent();
  scene.add(lobby);
}

void MenuLayer::onDangky() { openChildScreen(make<DangKyLayer>(), RegistrationZ); }

void MenuLayer::onQuenmk() {
  showDialog(make<DatMatKhauDialog>("QUÊN MẬT KHẨU", "Nhập tài khoản", Sms::preparePasswordReset), tag::OkDialog,
             z::Popup);
}

// The policy gets this layer so that it can make it visible again on closing.
void MenuLayer::onPolicyClick() { openScreen(make<PolicyScreen>(this)); }

void MenuLayer::onCallClicked() {
  openDialog(make<CallHelpDialog>([] { host()->callLiveAdmin(settings().customerCareNumber); }));
}
