// The seat menu and the dialogs that the table opens.

#include "Base/Ui.h"
#include "controller/GameController.h"
#include "lobby/lists/DatMatKhauDialog.h"
#include "network/wire/SendData.h"
#include "table/PlayLayer.h"
#include "table/dialogs/BetDialog.h"
#include "table/dialogs/DetailUserPlay.h"
#include "table/dialogs/EmotionList.h"
#include "table/dialogs/EmotionMenu.h"
#include "table/dialogs/InviteLayer.h"

// The seat menu

void PlayLayer::addSeatMenu() {
  seatMenu_ = add(make<EmotionMenu>(handler(this, &PlayLayer::onClickEm), handler(this, &PlayLayer::onclicView),
                                    handler(this, &PlayLayer::onclickKick)),
                  z::TableMenu, tag::EmotionMenu);
}

void PlayLayer::setSeatMenuMaster(bool master) { seatMenu_->setMaster(master); }

void PlayLayer::showSeatMenu(const UserChart& seat) {
  seatMenu_->show(seat.position());
  // Disabled at once,
  disableControl();  // without waiting for the tick, or Back would also ask to leave
}

// The emoticon list can be opened from this menu, so it goes with it. emptySeat relies on this
// when the selected player leaves, since both would otherwise outlive their target.
void PlayLayer::closeSeatMenu() {
  seatMenu_->hide();
  controller().removeByTag(tag::EmotionList);
}

void PlayLayer::openEmotionList() {
  showDialog(make<EmotionList>(handler(this, &PlayLayer::onClickEmItem)), tag::EmotionList, z::TableMenu);
  disableControl();
}

void PlayLayer::onclicView() {
  const UserChart* seat = seatAt(selectedSeat_);
  // The flag goes up when the request is sent, not when the popup appears, so further taps send no
  // second request while the answer is on its way. onclickKick is blocked by it as well.
  if (!seat || DetailUserPlay::isShow) return;
  SendData::onViewInfoFriend(seat->nick);
  DetailUserPlay::isShow = true;
}

void PlayLayer::onclickKick() {
  const UserChart* seat = seatAt(selectedSeat_);
  if (seat && !DetailUserPlay::isShow) SendData::onKick(seat->nick);
}

// Another player's details

void PlayLayer::onDetailUser(Entity::Player player) {
  // The player is parked here until openDetailUser takes him out. A second answer before then
  // replaces the first.
  detailPlayer_ = std::move(player);
  defer(PendingAction::ShowDetails);
}

void PlayLayer::openDetailUser() {
  // The exchange empties the field, so a repeated call finds nothing and returns.
  auto details = std::exchange(detailPlayer_, std::nullopt);
  if (!details) return;
  // The player may have opened something else while he waited, and closing the popup would enable the table under that.
  if (controller().current.get() != this) {
    // No popup opens here, so the flag raised by onclicView is set again from what is really on
    // the table. Left up, it would block viewing and kicking.
    DetailUserPlay::isShow = childOfType<DetailUserPlay>() != nullptr;
    return;
  }
  closeSeatMenu();
  openChildScreen(make<DetailUserPlay>(std::move(details->getInfo())), z::ScreenDialog);
}

// Invitations

void PlayLayer::openInviteDialog() {
  const auto dialog = make<InviteLayer>();
  // Kept so that refreshInviteDialog can reach the dialog when the list arrives.
  inviteLayer_ = dialog;
  openDialog(dialog);
}

void PlayLayer::onListInvite() { defer(PendingAction::RefreshInvitations); }

void PlayLayer::refreshInviteDialog() {
  if (inviteLayer_) inviteLayer_->onUpdate();
}

// The table's bet and password

void PlayLayer::onDatCuocClicked() {
  if (!ownSeat()) return;
  // A function rather than a number, so the balance can be read afresh after the dialog has
  // opened. It gives 0 once the player has lost his seat.
  const auto ownMoney = [this] { return ownSeat() ? ownSeat()->money : 0; };
  openDialog(make<BetDialog>(ownMoney, betFloor, handler(this, &PlayLayer::onDatCuocOk)));
}

void PlayLayer::onDatCuocOk(std::int64_t amount) {
  // The seat is checked again because it may be lost while the dialog is open.
  if (!ownSeat()) return;
  // The floor itself is accepted. Below it nothing is sent, and a notice names the minimum.
  if (amount >= betFloor) return SendData::onSetMoneyTable(Util::narrowToInt(amount));
  const auto text = "Số tiền thấp nhất cho phép cược là " + std::to_string(betFloor);
  openDialog(make<OkDialog>(text, OkDialog::NoCountdown, OkDialog::NoCountdown, "Đóng").tagged(tag::OkDialog),
             z::Dialog);
}

void PlayLayer::onDatMatKhauClicked() {
  if (!ownSeat()) return;
  const auto onDatMatKhauOk = [this](const std::string& password) {
    if (ownSeat()) SendData::onSetPass(tableId, password);
  };
  openDialog(make<DatMatKhauDialog>("ĐẶT MẬT KHẨU", "Nhập mật khẩu", onDatMatKhauOk));
}
