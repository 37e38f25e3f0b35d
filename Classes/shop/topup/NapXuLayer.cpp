#include "shop/topup/NapXuLayer.h"

#include <algorithm>

#include "Base/ListElements.h"
#include "Base/Ui.h"
#include "controller/GameController.h"
#include "controller/Settings.h"
#include "network/ImageLoader.h"
#include "shop/topup/BoxNapGoogleLayer.h"
#include "shop/topup/BoxNapSMSLayer.h"
#include "shop/topup/BoxNapTheLayer.h"
#include "shop/topup/ScreenTyGiaLayer.h"

namespace {

constexpr Size TabSize{156, 68};
/// Up to this many logins, a player is offered the store alone.
constexpr int NewcomerLogins = 2;

std::vector<ChargeModel> offeredChannels() {
  const ChargeModel store{ChargeChannel::Store, "Payment", std::string(picture::ChannelStore.name)};
  if (controller().loginCount <= NewcomerLogins || !controller().isShowBetting) return {store};
  return {store,
          {ChargeChannel::Sms, "SMS", settings().smsChannelPicture},
          {ChargeChannel::Vinaphone, "VINAPHONE", settings().vinaphoneChannelPicture},
          {ChargeChannel::Mobifone, "MOBIFONE", settings().mobifoneChannelPicture},
          {ChargeChannel::Viettel, "VIETTEL", settings().viettelChannelPicture}};
}

/// A channel's picture, with a mark behind it while it is the chosen one.
class ChannelTab : public MarkableRow {
 public:
  ChannelTab() : MarkableRow(sprite(picture::TabMarker).anchored(anchor::Top).at({78, 68})) {}

  void show(const std::string& source, bool selected) {
    constexpr int PictureTag = 100;
    setMarked(selected);
    removeByTag(PictureTag);
    const bool remote = Util::isWebAddress(source);
    add(sprite(remote ? picture::Transparent : Picture{source}), 1, PictureTag).at({78, 35});
    if (remote) ImageLoader::loadRectImage(this, source, PictureTag, TabSize.width, TabSize.height);
  }
};

/// The z order at which a node lies among the controller's children.
int sceneZ(const Node* node) {
  while (node->parent() && node->parent() != &controller()) node = node->parent();
  return node->z();
}

}  // namespace

NapXuLayer::NapXuLayer()
    : channels_(offeredChannels()),
      storePanel_(make<BoxNapGoogleLayer>()),
      smsPanel_(make<BoxNapSMSLayer>()),
      cardPanel_(make<BoxNapTheLayer>()) {
  // A game goes on under this screen, and its cards must not feel a tap.
  setTouchEnabled(true);
  setSwallowsTouches(true);

  add(backdrop());
  add(tabBand(67));
  add(sprite(picture::TopUpDecoration)).at({182, 260}).scaled(2.0F / 3).unstretched();
  title_ = add(label("", 26, color::Title), 50);

  const auto buttons = addButtons();
  buttons->addBack({45, 445}, handler(this, &NapXuLayer::onBack));
  const bool allChannels = channels_.size() > 1;
  if (allChannels) {
    add(label("Tỷ giá", 18)).anchored(anchor::Right).at({715, 444});
    buttons->addCircle({755, 444}, picture::RatesButton, picture::RatesButtonPressed,
                       withClick(this, &NapXuLayer::onClickedTygia));
  }
  setgameid(static_cast<int>(allChannels ? ChargeChannel::Sms : ChargeChannel::Store));
  addStrip();
}

void NapXuLayer::addStrip() {
  const auto tabs = TableSource::of<ChannelTab>(
      TabSize, [this] { return channels_.size(); },
      [this](ChannelTab& tab, int row) { tab.show(channels_[row].picture, row == selectedRow_); });
  strip_ = add(make<TableView>(Size{780, TabSize.height}, tabs, engine::Direction::Horizontal), 1).at({10, 0});
  strip_->cellTouched = [this](TableCell& tab) { onChannelTouched(tab.index()); };
  strip_->reload();

  if (channels_.size() > 1) return registerControl(strip_);
  strip_.at({315, 0})->setTouchEnabled(false);
}

void NapXuLayer::onChannelTouched(int row) {
  playClick();
  MarkableRow::markOnly(*strip_, row);
  setgameid(row);
}

void NapXuLayer::setgameid(int row) {
  selectedRow_ = row;
  BaseLayer* panel = panelFor(channels_[row].channel);
  remove(shownPanel_);
  // The card panel may have left while the keyboard had it lifted.
  shownPanel_ = add(panel).at({0, 0});
  title_.at({400, panel == cardPanel_ ? 435 : 440})->setText(channels_[row].title);
}

BaseLayer* NapXuLayer::panelFor(ChargeChannel channel) {
  if (channel == ChargeChannel::Store) return storePanel_;
  if (channel == ChargeChannel::Sms) return smsPanel_;
  cardPanel_->setProvider(channel);
  return cardPanel_;
}

// Only a touch changes the panel, so one that is out of the scene was enabled when it left.
void NapXuLayer::disableControl() {
  BaseLayer::disableControl();
  shownPanel_->disableControl();
}

void NapXuLayer::enableControl() {
  BaseLayer::enableControl();
  shownPanel_->enableControl();
}

void NapXuLayer::onClickedTygia() {
  if (controller().exchangeRates.empty()) return;
  const auto rates = make<ScreenTyGiaLayer>();
  ratesScreen_ = rates;
  // Under the cover, so that a dialog dims and disables it.
  openScreen(rates, std::max(sceneZ(this), z::Cover - 1));
}

void NapXuLayer::onBack() {
  playClick();
  closeScreen();
}

// The screen under this one may go first, as a table does when its player is sent away. A list that is kept must not
// bring this screen back with it.
void NapXuLayer::onExit() {
  if (ratesScreen_) ratesScreen_->removeFromParent();
  removeFromParent();
  if (Controller::GameController::exists()) controller().NapXuScreen = nullptr;
}
