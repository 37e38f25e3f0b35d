// The seat menu and the dialogs that the table opens.

#include "Base/Ui.h"
#include "controller/GameController.h"
#include "lobby/lists/DatMatKhauDialog.h"
#include "network/wire/SendData.h"
#include "table/PlayLayer.h"

// The seat menu

void PlayLayer::addSeatMenu() {}

void PlayLayer::setSeatMenuMaster(bool /*master*/) {}

void PlayLayer::showSeatMenu(const UserChart& /*seat*/) {}

void PlayLayer::closeSeatMenu() { controller().removeByTag(tag::EmotionList); }

void PlayLayer::openEmotionList() {}

// Another player's details

void PlayLayer::onDetailUser(Entity::Player player) {
  detailPlayer_ = std::move(player);
  pendingAction_ = PendingAction::ShowDetails;
}

void PlayLayer::openDetailUser() {}

// Invitations

void PlayLayer::openInviteDialog() {}

void PlayLayer::onListInvite() { pendingAction_ = PendingAction::RefreshInvitations; }

void PlayLayer::refreshInviteDialog() {}

// The table's bet and password

void PlayLayer::onDatCuocClicked() {}

void PlayLayer::onDatCuocOk(std::int64_t amount) {
  if (amount >= betFloor) return SendData::onSetMoneyTable(Util::narrowToInt(amount));
  const auto text = "Số tiền thấp nhất cho phép cược là " + std::to_string(betFloor);
  openDialog(make<OkDialog>(text, OkDialog::NoCountdown, OkDialog::NoCountdown, "Đóng").tagged(tag::OkDialog),
             z::Dialog);
}

void PlayLayer::onDatMatKhauClicked() {
  const auto onDatMatKhauOk = [id = tableId](const std::string& password) { SendData::onSetPass(id, password); };
  openDialog(make<DatMatKhauDialog>("ĐẶT MẬT KHẨU", "Nhập mật khẩu", onDatMatKhauOk));
}
