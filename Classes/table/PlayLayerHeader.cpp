// The felt, the information strip, the row of buttons along the top and the network indicator.

#include "Base/Ui.h"
#include "controller/GameController.h"
#include "network/wire/SendData.h"
#include "table/PlayLayer.h"
#include "table/widgets/InfoTable.h"
#include "table/widgets/SubMenuDialog.h"

namespace {

constexpr std::array Felts{picture::FeltGreen, picture::FeltBlue, picture::FeltRed};
constexpr Point FeltPlace{400, 260};

constexpr float HeaderY = 440;
constexpr float HeaderStep = 68;
constexpr float LastButtonX = 760;

constexpr float CornerWidth = 55;  // the closed strip ends under a piece of the background this wide
constexpr float StripY = 25;
constexpr float OpenStripX = 60;
constexpr float SlideSeconds = 0.8F;
constexpr float SlidePauseSeconds = 0.1F;
constexpr float OpenStripSeconds = 5;
constexpr std::string_view StripTimer = "strip";

constexpr float SoloPauseSeconds = 3;
constexpr std::string_view SoloTimer = "solo";
constexpr float SlowBubbleSeconds = 3;

// The index may grow without limit because the remainder wraps it: with three felts, index 3 gives
// the first again and 4 the second.
Picture feltAt(int index) { return Felts.at(static_cast<std::size_t>(index) % Felts.size()); }

void onPurChaseClicked() { controller().showChargeMoneyScreen(); }

void onAmThanhClicked() { SoundEffect = !SoundEffect; }

}  // namespace

void PlayLayer::addFelt() {
  add(sprite(picture::TableBackground)).anchored(anchor::BottomLeft);
  feltSprite_ = add(sprite(feltAt(feltIndex_))).at(FeltPlace);
  feltLogo = add(sprite(picture::FeltOrnament)).at(FeltPlace);
  // The corner is drawn a second time at z::Seat, to cover the end of the strip that stays on the
  // screen when closed.
  add(sprite(picture::TableBackground, {0, 430, CornerWidth, 50})).anchored(anchor::BottomLeft).z(z::Seat);
}

// The index moves on before the felt is chosen, so the first tap already shows a different one.
void PlayLayer::onClickChangeTable() { feltSprite_->setTexture(Util::getTexture(feltAt(++feltIndex_))); }

// The information strip

void PlayLayer::addInfoStrip() {
  infoButton_ =
      buttons->addCircle({30, StripY}, picture::StripToggleButton, {}, handler(this, &PlayLayer::onInfoClick));
  infoButton_->getSpNormal()->setOpacity(120);
  infoStrip_ = add(make<InfoTable>(tableName_, tableBet));
  // The strip starts in its closed place. For a width of 300 that is x = 55 - 300 = -245, the same
  // sum as in slideInfo; the two must agree, or the strip would close somewhere else than it
  // began.
  infoStrip_->setPosition({CornerWidth - infoStrip_->stripWidth(), StripY});
  showInfo();
}

bool PlayLayer::isInfoOpen() const { return infoStrip_->isOpen; }

void PlayLayer::onInfoClick() { isInfoOpen() ? hideInfo() : showInfo(); }

// An open strip keeps its running timer: a call 4 seconds after it opened leaves it 1 more second,
// not 5.
void PlayLayer::showInfo() {
  if (isInfoOpen()) return;
  slideInfo(true);
  after(StripTimer, OpenStripSeconds, [this] { hideInfo(); });
  if (gameOverlay) gameOverlay->setVisible(false);
}

void PlayLayer::hideInfo() {
  // A strip closed by hand leaves no timer behind that could close it again after it is reopened.
  cancelTimer(StripTimer);
  slideInfo(false);
}

void PlayLayer::slideInfo(bool open) {
  // The state changes when the slide starts, not when it ends, so a tap in mid-slide turns the
  // strip back.
  infoStrip_->isOpen = open;
  infoButton_->getSpNormal()->setRotation(open ? 0 : 180);
  const Point place{open ? OpenStripX : CornerWidth - infoStrip_->stripWidth(), StripY};
  // A slide still under way must stop first. It would pull against the new one, and its own call
  // to processEndAniInfo would come as well. That call normally follows 0.9 seconds after the
  // start.
  infoStrip_->stopActions();
  infoStrip_->run(action::sequence({action::moveTo(SlideSeconds, place), action::delay(SlidePauseSeconds),
                                    action::call([this] { processEndAniInfo(); })}));
}

void PlayLayer::updateTitleTable() {
  infoStrip_->updateMoney(tableBet, solo);
  showInfo();
}

// The buttons

void PlayLayer::addHeader() {
  const auto addButton = [this](float x, Picture normal, Picture pressed, Callback onTap) {
    return buttons->addCircle({x, HeaderY}, normal, pressed, std::move(onTap));
  };
  using namespace picture;
  chatButton_ = addButton(556, ChatButton, ChatButton, handler(this, &PlayLayer::onClickChat));
  addButton(35, LeaveTableButton, LeaveTableButtonPressed, withClick(this, &PlayLayer::askToLeave));
  // This button shares its place with the felt button below, which is why it starts hidden.
  // setPosittionBt moves the felt button aside when it shows this one.
  soloButton_ = addButton(100, SoloButton, SoloButtonPressed, handler(this, &PlayLayer::onClickSoso)).hidden();
  feltButton_ =
      addButton(100, ChangeFeltButton, ChangeFeltButtonPressed, handler(this, &PlayLayer::onClickChangeTable));
  menuButton_ =
      addButton(LastButtonX, TableMenuButton, TableMenuButtonPressed, withClick(this, &PlayLayer::onMenuClicked));
  menuButton_->setVisible(false);
  topUpButton_ = addButton(692, TopUpButton, TopUpButtonPressed, withClick(onPurChaseClicked));
  buzzButton_ = addButton(624, HurryButton, HurryButtonPressed, handler(this, &PlayLayer::onBuzzClicked));

  soloMark_ = add(sprite(SoloHalo)).at({99, HeaderY}).unstretched().hidden();
  if (controller().showChargeAlert) controller().addAlertCharge(this, topUpButton_->position(), 1.05F);
  menu_ = add(make<SubMenuDialog>(handler(this, &PlayLayer::onDatCuocClicked),
                                  handler(this, &PlayLayer::onDatMatKhauClicked), onAmThanhClicked),
              z::TableMenu, tag::DropDown);
}

// Lays out both ends of the row for a master or an ordinary player. It touches the header buttons,
// the network icons and the seat menu, so all of these must have been added before the first call.
void PlayLayer::setPosittionBt(bool master) {
  menuButton_->setVisible(master);
  soloButton_->setVisible(master);
  setSeatMenuMaster(master);
  updateSoloMark();

  // The menu button takes the last place from a master, and the others move one step left: top-up
  // 692, buzz 624, chat 556. Without it they stand at 760, 692 and 624.
  const float topUpX = master ? LastButtonX - HeaderStep : LastButtonX;
  topUpButton_->setX(topUpX);
  if (Node* alert = childByTag(tag::ChargeAlert)) alert->setPosition(topUpButton_->position());
  buzzButton_->setX(topUpX - HeaderStep);
  chatButton_->setX(topUpX - 2 * HeaderStep);

  // For a master the solo button occupies x = 100, so the felt button goes to 165, the icons to
  // 215 and the bubble to 240. Otherwise they stand at 100, 150 and 175.
  const float feltX = master ? 165 : 100;
  feltButton_->setX(feltX);
  networkGoodIcon_->setX(feltX + 50);
  networkSlowIcon_->setX(feltX + 50);
  slowNetworkBubble_->setX(feltX + 75);
}

void PlayLayer::onMenuClicked() {
  menu_->show();
  // The tick would, but until then Back would both close the menu and ask to leave.
  disableControl();
}

// Solo

void PlayLayer::onClickSoso() {
  const UserChart* own = ownSeat();
  if (!own || !own->master || hasTimer(SoloTimer)) return;
  playClick();
  // The timer does nothing when it ends; its mere existence makes the check above refuse further
  // taps for 3 seconds. onSolo cancels it, so an answer lifts the pause early.
  after(SoloTimer, SoloPauseSeconds, [] {});
  SendData::requestSolo();
}

void PlayLayer::onSolo(bool isSolo) {
  cancelTimer(SoloTimer);
  solo = isSolo;
  updateSoloMark();
  updateTitleTable();
}

// The halo depends on the solo state, on having a seat and on being master, so a change to one of
// them has to be followed by a call to this.
void PlayLayer::updateSoloMark() { soloMark_->setVisible(solo && ownSeat() && ownSeat()->master); }

// The network indicator

void PlayLayer::addNetworkIcons() {
  networkGoodIcon_ = add(sprite(picture::NetworkGood)).at({165, 445}).hidden();
  networkSlowIcon_ = add(sprite(picture::NetworkSlow)).at({165, 445}).hidden();
  slowNetworkBubble_ =
      add(make<NineSlice>(Util::getTexture(picture::ChatBubble), Rect{7, 7, 90, 25}, Rect{0, 0, 104, 39}));
  slowNetworkBubble_.sized({100, 30}).anchored(anchor::Left).at({180, 442}).hidden();
  slowNetworkBubble_->add(label("Mạng chậm", 18)).anchored(anchor::Left).at({8, 15});
}

void PlayLayer::changeWifiState() {
  const bool slow = controller().wifiState == WifiState::Slow;
  networkGoodIcon_->setVisible(!slow);
  networkSlowIcon_->setVisible(slow);
  // A bubble already on show is left to its own timer when the network recovers, and stays for the
  // rest of its 3 seconds.
  if (!slow) return;
  slowNetworkBubble_->setVisible(true);
  after("slowNetwork", SlowBubbleSeconds, [this] { slowNetworkBubble_->setVisible(false); });
}
