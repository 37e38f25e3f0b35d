/*
 * Lets the player tick others in two lists, the waiting room and his friends, and invites the
 * ticked ones. `shown_` points to the current tab, and the grid, the ticks and the sending all go
 * through it. Each tab keeps its own count of ticks, and only those of the tab on show are sent.
 */
#include "table/dialogs/InviteLayer.h"

#include <algorithm>

#include "Base/Ui.h"
#include "controller/GameController.h"
#include "network/wire/SendData.h"
#include "table/PlayLayer.h"

namespace {

constexpr float Top = 423;
constexpr Rect TabBand{275, 380, 250, 43};
constexpr float ButtonsY = 90.5F;

/// One player of the grid.
class PlayerCard : public TableCell {
 public:
  void show(const InviteUser& user) {
    avatar_->load(Util::getUrlPlayer(user.avatarId, user.socialAccount, user.nick));
    name_->setText(user.shortName());
    money_->setText(Util::convertMoneyToString(user.money));
    // Centres chip and amount as a pair, so the new text must be set first. An amount 60 wide
    // gives 43: the chip starts at 31 and the text runs from 56 to 116, about evenly around 73.
    const float left = MiddleX - money_->width() / 2;
    chip_->setPosition({left - 12, 15});
    money_->setPosition({left + 13, 15});
    showTick(user.ticked);
  }

  void showTick(bool ticked) { tick_->setVisible(ticked); }

 private:
  static constexpr float MiddleX = 73;

  Handle<Avatar> avatar_ = add(make<Avatar>(34)).at({MiddleX, 60});
  Handle<Label> name_ = add(label("", 16)).at({MiddleX, 108});
  Handle<Sprite> chip_ = add(sprite(picture::SmallChip)).anchored(anchor::Left).scaled(0.8F).unstretched();
  Handle<Label> money_ = add(label("", 16)).anchored(anchor::Left);
  Handle<Sprite> tick_ = add(sprite(picture::ChosenMark)).anchored(anchor::BottomRight).at({107, 29}).unstretched();
};

}  // namespace

InviteLayer::InviteLayer()
    : BaseDialog({100, Top}, {600, 365}),
      waitingRoom_{controller().inviteRoomList, 325},
      friends_{controller().inviteFriendList, 475} {
  addPanel();
  addTabs();
  addGrid();

  const auto buttons = addButtons();
  for (const auto& button : {buttons->addConfirm({325, ButtonsY}, "MỜI", [this] { onMoichoiClicked(); }),
                             buttons->addCancel({475, ButtonsY}, "HUỶ", [this] { close(); })}) {
    button->caption()->setFont(font::regular(18));
  }
}

// The tabs are only pictures and labels; `onTouchBegan` finds out which one is touched.
void InviteLayer::addTabs() {
  add(sprite(picture::TabStrip)).anchored(anchor::Top).at({400, Top});
  highlight_ = add(sprite(picture::TabHighlight)).anchored(anchor::Top).at({shown_->highlightX, Top});
  add(label("PHÒNG CHỜ", 18)).anchored(anchor::Right).at({360, 403});
  add(label("BẠN BÈ", 18)).anchored(anchor::Left).at({440, 403});
}

void InviteLayer::addGrid() {
  const auto cards = TableSource::of<PlayerCard>(
      {135, 120}, [this] { return shown_->players.size(); },
      [this](PlayerCard& card, int i) { card.show(shown_->players[i]); });
  grid_ = addControl(make<MultiColumnTableView>(Size{540, 260}, cards)).at({130, 113});
  grid_->cellTouched = [this](const TableCell& card) { tableCellTouched(card.index()); };
  grid_->reload();
}

bool InviteLayer::onTouchBegan(const Touch& touch) {
  if (!takesTouches() || !TabBand.contains(touch.location)) return BaseDialog::onTouchBegan(touch);
  // The band's middle is at 400, and a touch exactly there goes to the waiting room.
  showTab(touch.location.x <= TabBand.center().x ? waitingRoom_ : friends_);
  return false;
}

void InviteLayer::showTab(Tab& tab) {
  // Touching the tab on show does nothing, not even a click sound.
  if (std::exchange(shown_, &tab) == &tab) return;
  playClick();
  highlight_->setX(tab.highlightX);
  grid_->reload();
}

void InviteLayer::tableCellTouched(int index) {
  // A reference into the list, so the tick survives when the grid is reloaded or the tab changed.
  bool& ticked = shown_->players[index].ticked;
  ticked = !ticked;
  shown_->ticks = std::max(shown_->ticks + (ticked ? 1 : -1), 0);
  // Only the touched card is redrawn; a reload is not needed for one mark.
  grid_->cellAt<PlayerCard>(index)->showTick(ticked);
}

// With a tick the dialog closes and sends. Without one it stays open as long as the waiting room
// has somebody to choose, and closes if that is empty.
void InviteLayer::onMoichoiClicked() {
  if (shown_->ticks > 0) {
    close([this] { onSendInvite(); });
  } else if (waitingRoom_.players.empty()) {
    close();
  }
}

// Reads the ticks from the lists, so it must run before `onExit` empties them.
void InviteLayer::onSendInvite() const {
  // He may have been put out of the table while he chose.
  if (!PlayLayer::seatedTable()) return;
  for (const InviteUser& user : shown_->players) {
    if (user.ticked) SendData::onInviteFriend(user.nick);
  }
  // Noted once after the whole round, and not at all if the player has lost his seat.
  controller().lastInviteTime = Util::systemCurrentMilisecond();
}

void InviteLayer::onExit() {
  BaseDialog::onExit();
  // The lists come from the controller, which may already be gone when the program shuts down.
  if (!Controller::GameController::exists()) return;
  waitingRoom_.players.clear();
  friends_.players.clear();
}
