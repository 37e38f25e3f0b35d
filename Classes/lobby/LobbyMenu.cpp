// What the lobby's games and buttons open.

#include "Base/Ui.h"
#include "controller/GameController.h"
#include "controller/Settings.h"
#include "controller/host/Host.h"
#include "lobby/MainLayer.h"
#include "lobby/NewDialog.h"
#include "lobby/lists/ListRoomLayer.h"
#include "network/wire/SendData.h"
#include "shop/ShopLayer.h"
#include "shop/free/FreeScreen.h"

namespace {
constexpr auto NotOfferedText = "Chức năng này đang trong quá trình phát triển.";
}  // namespace

// Games

void MainLayer::onClickGame(GameId game) {
  disableControl();
  ListRoomLayer::open(game);
}

void MainLayer::goToXSOrFootball(SideGame game) {
  if (game == SideGame::Lottery) {
    // TODO(sidegames): openScreen(KQXSScreen), kqxsScreen, ScreenId::LotteryResults.
  } else {
    // TODO(sidegames): openScreen(FootballScreen), footballScreen, ScreenId::FootballList.
  }
}

void MainLayer::onLuckyBonusClicked() {
  playClick();
  if (!isCurrent()) return;
  // TODO(sidegames): openScreen(SlotMachine), ScreenId::SlotMachine.
}

// Other players

void MainLayer::onInboxClicked() {
  playClick();
  stopAlert(MenuId::Mail);
  markMailSeen();
  // TODO(social): openChildScreen(TinNhanLayer(false, ""), 100), mailScreen.
  SendData::onGetInboxMessage();
  controller().addLoading();
}

void MainLayer::onClickGopY() {
  playClick();
  markMailSeen();
  // TODO(social): openChildScreen(TinNhanLayer(true, "Admin"), 100), mailScreen.
}

void MainLayer::onBangXepHangClicked() {
  playClick();
  stopAlert(MenuId::Leaderboard);
  // TODO(social): openChildScreen(BangXepHanglayer, 100), bangXepHangLayer.
  SendData::onGetTop10Rich();
  controller().addLoading();
}

void MainLayer::onBanBeClick() {
  playClick();
  stopAlert(MenuId::Friends);
  // TODO(social): openChildScreen(BanBelayer, 100), friendScreen.
  SendData::onGetFriendList(controller().ownNick());
  controller().addLoading();
}

void MainLayer::onChuyenTienClick() {
  playClick();
  // TODO(social): unless one is open, showDialog(TransMoneyDialog, tag::Popup, z::Popup) and disableControl().
}

void MainLayer::onCanhanClicked() {
  playClick();
  controller().addLoading();
  SendData::onGetProfile();
  disableControl();
}

// Chips

void MainLayer::onSHOPClicked() {
  playClick();
  stopAlert(MenuId::Shop);
  Util::addShopScreen(this);
  SendData::onGetListAvatar();
}

void MainLayer::onClickEarn() {
  playClick();
  stopAlert(MenuId::FreeChips);
  FreeScreen::open(this);
}

void MainLayer::onPurchaseClicked() {
  playClick();
  stopAlert(MenuId::TopUp);
  controller().showChargeMoneyScreen();
}

void MainLayer::showEarn() {
  // TODO(social): showDialog(MoneyDialog("Kiếm chip miễn phí trong velkaro", chipAmounts[2], the three actions below)).
}

void MainLayer::onConfirmLike() { controller().addDialog(NotOfferedText); }

void MainLayer::onGuiTangClicked() { controller().addDialog(NotOfferedText); }

void MainLayer::onClickRate() {
  enableControl();
  controller().rateOtherApp = false;
  controller().showDialogConfirmRate(Controller::GameController::OkAction::Rate);
}

void MainLayer::onClickView() {
  enableControl();
  host()->openFanpage(settings().fanPageId);
}

// The rest

void MainLayer::onClickNotice() {
  playClick();
  stopAlert(MenuId::News);
  // At once, or a Back before the next tick would both close the news and log out.
  disableControl();
  showDialog(make<NewDialog>(this));
  controller().addTrans();
  SendData::getNew();
}

void MainLayer::onSoundClicked() {
  playClick();
  soundToggleRequested_ = true;
}

void MainLayer::onBackClicked() {
  if (controller().screenId == ScreenId::Lobby) onBack();
}

void MainLayer::onBack() {
  playClick();
  controller().logOut();
}
