/*
 * Builds the lobby's game list, header and menu and keeps them up to date. A touched game plays a
 * burst, whose timer leads to `onClick`, and that opens the game unless something else has taken
 * over. News from other parts of the program arrives either by a direct call or as a flag on the
 * controller, which `loop` picks up ten times a second. `isFull_` chooses between the full and the
 * reduced menu and list; after a change to it, to `hasMailBadge_` or to `SoundEffect`, `applyMode`
 * has to run, since it sets what is visible.
 */
#include "lobby/MainLayer.h"

#include <algorithm>

#include "Base/Ui.h"
#include "controller/FrameLists.h"
#include "controller/GameController.h"
#include "engine/Stage.h"
#include "lobby/EarnMoneyDialog.h"
#include "lobby/NewDialog.h"
#include "lobby/NotificationDialog.h"
#include "lobby/PlayerHeader.h"
#include "lobby/TopUpButton.h"
#include "network/wire/SendData.h"

namespace {

constexpr float LoopSeconds = 0.1F;
constexpr int LoginsWithoutOffer = 2;

constexpr std::string_view SelectionTimer = "selection";
constexpr float BurstFrameSeconds = 0.1F;

constexpr float MenuY = 445;
constexpr float MenuScale = 0.95F;
constexpr Point AlertOffset{16, 16};

constexpr int ListZ = 1;
constexpr int BannerZ = 1;
constexpr int AlertZ = 10;
constexpr int EarnMenuZ = 1000;

// The tag ties a badge to its button without a list of badges: button 3 has the badge with tag
// 10003, which `stopAlert` and `applyMode` find again by the id.
int alertTag(int buttonId) {
  constexpr int FirstAlertTag = 10000;
  return FirstAlertTag + buttonId;
}

Handle<Node> pulsingBadge() {
  auto badge = make<Node>();
  badge->add(sprite(picture::AlertBadge)).scaled(0.6F).unstretched();
  badge->add(label("1", 16)).at({0, 1});
  // The scaling is relative, so the reversed step divides by 0.7 again and each round ends at the
  // size at which it began.
  const Action shrink = action::scaleBy(1.7F, 0.7F);
  badge->run(action::forever(action::sequence({shrink, shrink.reversed()})));
  return badge;
}

/// The slot machine stands on the screen's lower edge, however the screen is stretched.
Point slotPlace() {
  constexpr float SlotHeight = 149.41F;
  const Point stretch = engine::stage().stretch();
  // When the height is stretched more than the width, say 1.25 to 1, the factor is 0.8 and the
  // centre sinks from about 74.7 to 59.8. A wider screen is capped at 1 and keeps 74.7.
  return {400, std::min(stretch.x / stretch.y, 1.0F) * SlotHeight / 2};
}

}  // namespace

/// A game's emblem over its title. The emblem keeps its shape on a stretched screen, as it does in the room list.
class MainLayer::GameCell : public TableCell {
 public:
  GameCell()
      : emblem_(add(make<Node>()).at({92, 30}).unstretched()->add(make<Sprite>()).anchored(anchor::Bottom)),
        title_(add(boldLabel("", 27, color::BrightGold), 1).anchored(anchor::Bottom).at({85, 0})) {}

  void show(const GameModel& game) {
    // A cell is used again for other games, so the marks of an earlier selection must go first.
    deselect();
    emblem_->setTexture(Util::getTexture(game.image));
    title_->setText(std::string(game.title));
  }

  void select(const engine::Frames& burst) {
    emblem_->setScale(0.9F);
    burst_ = add(sprite(picture::Transparent)).at({86, 93}).scaled(1.1F);
    burst_->run(action::animate(burst, BurstFrameSeconds));
  }

  void deselect() {
    emblem_->setScale(1);
    // Leaves `burst_` null, so a second call does not remove the same sprite twice.
    remove(std::exchange(burst_, nullptr));
  }

 private:
  Handle<Sprite> emblem_;
  Handle<Label> title_;
  Handle<Sprite> burst_;
};

// `hasMailBadge_` is computed from `isFull_`, so `isFull_` has to be declared before it in the
// class.
MainLayer::MainLayer() : isFull_(controller().isShowBetting), hasMailBadge_(isFull_ && controller().hasUnreadMail) {
  setTag(tag::Lobby);
  controller().isXUpdateMoneyPlayer = false;
  controller().smsListReady = false;

  add(backdrop());
  addGameList();
  header_ = add(make<PlayerHeader>());
  addMenu();
  // Needs the buttons and the mail dot that `addMenu` creates, and gives the leaderboard button
  // its place.
  applyMode();

  const EarnMoneyDialog::Actions earnActions{handler(this, &MainLayer::onConfirmLike),
                                             handler(this, &MainLayer::onGuiTangClicked),
                                             handler(this, &MainLayer::onClickRate)};
  earnMenu_ = add(make<EarnMoneyDialog>(earnActions), EarnMenuZ, tag::DropDown);

  if (controller().menuScreen) controller().menuScreen->setVisible(false);
  SendData::onGetSMSList();
}

MainLayer::~MainLayer() = default;

void MainLayer::onEnter() {
  controller().screenId = ScreenId::Lobby;
  every("loop", LoopSeconds, [this] { loop(); });
  controller().createNotify();
}

void MainLayer::onExit() {
  // The controller may already be gone when the program shuts down, so its existence is asked
  // first.
  if (Controller::GameController::exists() && controller().notifyBanner) controller().resetNotify();
}

bool MainLayer::isCurrent() const { return controller().current.get() == this; }

// Each flag is cleared as it is taken, so it acts once. The money flag is the exception while
// another screen is current: it stays set until the lobby is back.
void MainLayer::loop() {
  auto& client = controller();
  if (client.earnOfferState == EarnOffer::Due) {
    // The offer is used up even when it is not shown. With a limit of 2, it first appears at a
    // login count of 3.
    client.earnOfferState = EarnOffer::None;
    if (client.loginCount > LoginsWithoutOffer) showEarn();
  }
  // Whatever raised the flag has given the lobby back, and a table's settings may have turned the sounds off.
  if (isCurrent() && std::exchange(client.isXUpdateMoneyPlayer, false)) {
    header_->refreshMoney();
    applyMode();
  }
  if (std::exchange(client.isUpdateAvatar, false)) {
    addAvatar();
    header_->refreshMoney();
  }
  if (std::exchange(soundToggleRequested_, false)) {
    SoundEffect = !SoundEffect;
    applyMode();
  }
}

void MainLayer::addAvatar() { header_->reloadAvatar(); }

// The games

void MainLayer::addGameList() {
  // The source reads `games_` at each call and keeps no copy, so `initGameModel` only has to
  // refill the list and reload.
  const auto cells = TableSource::of<GameCell>(
      {170, 170}, [this] { return games_.size(); }, [this](GameCell& cell, int index) { cell.show(games_[index]); });
  gameTable_ = addControl(make<TableView>(Size{680, 170}, cells, engine::Direction::Horizontal)).at({60, 175}).z(ListZ);
  gameTable_->cellTouched = [this](TableCell& cell) { tableCellTouched(static_cast<GameCell&>(cell)); };
  initGameModel();
}

void MainLayer::initGameModel() {
  games_ = listGames(isFull_);
  gameTable_->reloadInPlace();
}

void MainLayer::tableCellTouched(GameCell& cell) {
  if (!isCurrent() || isCellBusy_) return;
  isCellBusy_ = true;
  // The list stays locked during the burst; `endSelection` unlocks it.
  gameTable_->setTouchEnabled(false);
  playClick();

  const engine::Frames burst = frameList(FrameList::Select);
  cell.select(burst);
  // Waits for the whole burst: 8 frames of 0.1 s would make 0.8 s. The game is copied into the
  // callback, so it does not depend on the cell or the list later.
  after(SelectionTimer, BurstFrameSeconds * static_cast<float>(burst.size()),
        [this, game = games_[cell.index()]] { onClick(game); });
}

void MainLayer::endSelection() {
  cancelTimer(SelectionTimer);
  isCellBusy_ = false;
  // The controls may have been switched off during the burst, so the list follows their present
  // state instead of simply being switched on.
  gameTable_->setTouchEnabled(controlsOn());
  for (TableCell* cell : gameTable_->shownCells()) static_cast<GameCell*>(cell)->deselect();
}

void MainLayer::onClick(const GameModel& game) {
  // Copied first, because `endSelection` cancels the timer whose callback owns `game`, and the
  // reference may not outlive that.
  const auto chosen = game.id;
  endSelection();
  // The menu is live during the animation, and may have opened something else.
  if (!isCurrent() || controlDisabled) return;
  if (const auto* cardGame = std::get_if<GameId>(&chosen)) return onClickGame(*cardGame);
  goToXSOrFootball(std::get<SideGame>(chosen));
}

// The menu

void MainLayer::addMenu() {
  using namespace picture;  // NOLINT(google-build-using-namespace)
  add(sprite(LobbyEmblem)).at({400, 443}).scaled(0.67F).unstretched();
  buttons_ = addButtons();

  const auto button = [this](Point place, Picture normal, Picture pressed, void (MainLayer::*act)()) {
    return buttons_->addCircle(place, normal, pressed, handler(this, act)).scaled(MenuScale);
  };
  // `alertButton` finds a button by this id, so a button needs one to carry a badge.
  const auto numbered = [](MenuId id, Handle<BaseButton> menuButton) {
    menuButton->setId(static_cast<int>(id));
    return menuButton;
  };

  numbered(MenuId::Back, button({44, MenuY}, BackButton, BackButtonPressed, &MainLayer::onBackClicked));
  fullModeButtons_ = {
      numbered(MenuId::Mail, button({110, MenuY}, MailButton, MailButtonPressed, &MainLayer::onInboxClicked)),
      numbered(MenuId::Friends, button({176, MenuY}, FriendsButton, FriendsButtonPressed, &MainLayer::onBanBeClick)),
      numbered(MenuId::News, button({242, MenuY}, NewsButton, NewsButtonPressed, &MainLayer::onClickNotice)),
      numbered(MenuId::Shop, button({558, MenuY}, ShopButton, ShopButtonPressed, &MainLayer::onSHOPClicked)),
      button({690, MenuY}, TransferButton, TransferButtonPressed, &MainLayer::onChuyenTienClick),
      numbered(MenuId::FreeChips,
               button({756, MenuY}, FreeChipsButton, FreeChipsButtonPressed, &MainLayer::onClickEarn)),
  };
  // It has no place yet, as `applyMode` sets one for each mode. The scale of 1 on the next line
  // replaces `MenuScale`.
  leaderboardButton_ = button({}, LeaderboardButton, LeaderboardButtonPressed, &MainLayer::onBangXepHangClicked);
  numbered(MenuId::Leaderboard, leaderboardButton_.scaled(1));
  // Both sound buttons share their place with the transfer button. `applyMode` shows exactly one
  // of the three: transfer in full mode, otherwise the one that fits `SoundEffect`.
  soundOnButton_ = button({690, MenuY}, SoundOnButton, SoundOnButtonPressed, &MainLayer::onSoundClicked);
  soundOffButton_ = button({690, MenuY}, SoundOffButton, SoundOffButtonPressed, &MainLayer::onSoundClicked);
  mailBadge_ = add(sprite(UnreadDot)).at({126, 461}).scaled(1.4F).unstretched();

  // The header draws the avatar; this only takes the taps on it.
  const auto avatarArea = make<Node>().sized({2 * Avatar::FullCut, 2 * Avatar::FullCut});
  buttons_->addCircle(PlayerHeader::AvatarCentre, avatarArea, handler(this, &MainLayer::onCanhanClicked))
      .scaled(PlayerHeader::AvatarScale);
  button(slotPlace(), SlotEntry, {}, &MainLayer::onLuckyBonusClicked).scaled(0.67F);
  numbered(MenuId::TopUp, addTopUpButton(*buttons_, handler(this, &MainLayer::onPurchaseClicked)));
  addFeedbackButton();
}

void MainLayer::addFeedbackButton() {
  const auto face = sprite(picture::FeedbackButton).unstretched();
  face->add(label("Góp ý", 24)).at({60, 38});
  const auto feedback = buttons_->addRect({650, 40}, face, handler(this, &MainLayer::onClickGopY)).scaled(0.7F);
  feedback->perAxisHitBox = true;
  fullModeButtons_.emplace_back(feedback);
}

void MainLayer::applyMode() {
  for (const auto& button : fullModeButtons_) button->setVisible(isFull_);
  // In the reduced menu it takes the place of the free chips button, which is hidden then.
  leaderboardButton_->setPosition({isFull_ ? 624 : 756, MenuY});
  soundOnButton_->setVisible(!isFull_ && !SoundEffect);
  soundOffButton_->setVisible(!isFull_ && SoundEffect);
  mailBadge_->setVisible(isFull_ && hasMailBadge_);
  if (isFull_) markTopUpButton(*this);

  // A badge stays on a button that has moved.
  if (Node* badge = childByTag(alertTag(leaderboardButton_->getId()))) {
    badge->setPosition(leaderboardButton_->position() + AlertOffset);
  }
}

void MainLayer::showSupportPurchase() {
  isFull_ = true;
  applyMode();
  // Drops a selection that is still playing before the list is refilled, so its timer cannot open
  // a game afterwards.
  endSelection();
  initGameModel();
  // When something else is current, the controls stay as they are.
  if (isCurrent()) enableControl();
}

// Badges

void MainLayer::alertButton(int id) {
  const auto buttons = buttons_->getList();
  const auto button = std::ranges::find(buttons, id, &BaseButton::getId);
  // `NoId` is refused because it could match any button that was given no id. The last test keeps
  // a button to one badge, however often it is alerted.
  if (id == BaseButton::NoId || button == buttons.end() || childByTag(alertTag(id))) return;
  // For the shop button at {558, 445} this gives {574, 461}, up and to the right of its centre.
  add(pulsingBadge(), AlertZ, alertTag(id)).at((*button)->position() + AlertOffset);
}

void MainLayer::stopAlert(MenuId id) { removeByTag(alertTag(static_cast<int>(id))); }

void MainLayer::onNewMessage() {
  // Remembered in the reduced menu too, where the dot is hidden; it then appears once
  // `showSupportPurchase` switches to the full one.
  hasMailBadge_ = true;
  applyMode();
}

void MainLayer::markMailSeen() {
  controller().hasUnreadMail = hasMailBadge_ = false;
  applyMode();
}

// What the server puts on the lobby

void MainLayer::addBanner(NotificationDialog* banner) {
  registerControl(banner);
  add(banner, BannerZ);
}

void MainLayer::showEarnMenu() {
  disableControl();
  earnMenu_->show();
}

void MainLayer::onNews(const std::string& address) {
  // The player may have closed the news before the answer came; the address is then dropped.
  if (auto* dialog = controller().childOfType<NewDialog>()) dialog->reload(address);
}
