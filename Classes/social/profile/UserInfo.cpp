/*
 * Shows a player's record as a popup of tabs. The shared flag `isShow` blocks further requests
 * from the moment a profile is asked for until the popup leaves the scene or the request is
 * forgotten. Another player's record is held by the popup itself, while the own one stays in the
 * controller. The tab layers are all built in the constructor and then swapped in and out.
 */
#include "social/profile/UserInfo.h"

#include "Base/ListElements.h"
#include "controller/GameController.h"
#include "network/wire/SendData.h"
#include "social/SocialElements.h"
#include "social/profile/AchievementLayer.h"
#include "social/profile/AssetsLayer.h"
#include "social/profile/ChangePassWorldLayer.h"
#include "social/profile/ProfileLayer.h"

namespace {
constexpr float TabStep = 159;
constexpr int OwnProfileZ = 500;
}  // namespace

void UserInfo::request(const std::string& nick) {
  if (isShow) return;
  isShow = true;
  SendData::onViewInfoFriend(nick);
}

// With a popup open the flag stays set, and onExit() clears it.
void UserInfo::forgetRequest() {
  if (!controller().userInfoPopup) isShow = false;
}

void UserInfo::openRequested(Entity::Player player, BaseLayer& opener, int z) {
  if (controller().current != &opener) return forgetRequest();
  if (player.getNick() == controller().player.getNick()) {
    // This record has no birthday and no phone, so saving it would erase them.
    forgetRequest();
    // The flag had to be cleared first, because openOwn() does nothing while it is set.
    return SendData::onGetProfile();
  }
  make<UserInfo>(std::move(player))->openOver(opener, z);
}

void UserInfo::openOwn() {
  if (!isShow && controller().current) make<UserInfo>()->openOver(*controller().current, OwnProfileZ);
}

// Sets the flag here too, since openOwn() comes without a request.
void UserInfo::openOver(BaseLayer& opener, int z) {
  isShow = true;
  controller().userInfoPopup = this;
  opener.openScreen(this, z);
}

UserInfo::UserInfo(std::optional<Entity::Player> player) : player_(std::move(player)) {
  // Refers to the member and not to the moved-from parameter: the tabs keep this reference, so the
  // record must live as long as the popup.
  auto& info = player_ ? player_->getInfo() : controller().ownInfo();
  const bool own = !player_;
  // Three tabs start further right than four: their last one is at 241 + 2 * 159 = 559, against
  // 125 + 3 * 159 = 602.
  firstTabX_ = own ? 125 : 241;

  add(backdrop());
  add(tabBand());
  tabMarker_ = add(sprite(picture::TabMarker)).anchored(anchor::Top).at({0, 64});
  buttons_ = addButtons(1);
  buttons_->addBack({35, 445}, handler(this, &UserInfo::onBack));
  tabTitles_ = addControl(make<Menu>());

  addTab(picture::ProfileTab, picture::ProfileTabPressed, "CÁ NHÂN", make<ProfileLayer>(info, own));
  addTab(picture::StatisticsTab, picture::StatisticsTabPressed, "THÀNH TÍCH", make<AchievementLayer>(info));
  addTab(picture::OwnedItemsTab, picture::OwnedItemsTabPressed, "TÀI SẢN", make<AssetsLayer>(info, own));
  if (own) addTab(picture::PasswordTab, picture::PasswordTabPressed, "ĐỔI MẬT KHẨU", make<ChangePassWorldLayer>());
  switchScreen(0);
}

// The index is read before the layer is appended, so it equals the layer's place in `tabs_`.
void UserInfo::addTab(Picture normal, Picture pressed, std::string title, Handle<BaseLayer> layer) {
  const auto tab = tabs_.size();
  const auto choose = withClick(this, &UserInfo::onMenuClicked, tab);
  buttons_->addCircle({tabX(tab), 30}, normal, pressed, choose);
  const auto caption = label(std::move(title), 18).boxed({TabStep - 40, 50});
  tabTitles_->addItem(caption, choose).anchored(anchor::Left).at({tabX(tab) + 30, 18});
  tabs_.push_back(std::move(layer));
}

void UserInfo::onMenuClicked(std::size_t tab) {
  if (tab != currentTab_) switchScreen(tab);
}

// In the constructor's call tab 0 is both removed and added, so remove() then meets a layer that
// is not yet in the scene.
void UserInfo::switchScreen(std::size_t tab) {
  remove(tabs_[currentTab_]);
  currentTab_ = tab;
  add(tabs_[tab]);
  tabMarker_->setX(tabX(tab) + 35);
}

float UserInfo::tabX(std::size_t tab) const { return firstTabX_ + TabStep * static_cast<float>(tab); }

void UserInfo::disableControl() {
  BaseLayer::disableControl();
  tabs_[currentTab_]->disableControl();
}

void UserInfo::enableControl() {
  BaseLayer::enableControl();
  tabs_[currentTab_]->enableControl();
}

void UserInfo::onBack() {
  playClick();
  closeScreen();
}

void UserInfo::onExit() {
  isShow = false;
  // The controller may already be gone when the scene is torn down.
  if (Controller::GameController::exists()) controller().userInfoPopup = nullptr;
}
