// What the lobby's games and buttons open.

#include "Base/Texts.h"
#include "Base/Ui.h"
#include "controller/ChipAmounts.h"
#include "controller/GameController.h"
#include "controller/Settings.h"
#include "controller/host/Host.h"
#include "lobby/MainLayer.h"
#include "lobby/NewDialog.h"
#include "lobby/lists/ListRoomLayer.h"
#include "network/wire/SendData.h"
#include "shop/ShopLayer.h"
#include "shop/free/FreeScreen.h"
#include "sidegames/football/FootballScreen.h"
#include "sidegames/lottery/KQXSScreen.h"
#include "sidegames/slot/SlotMachine.h"
#include "social/dialogs/MoneyDialog.h"
#include "social/dialogs/TransMoneyDialog.h"
#include "social/friends/BanBelayer.h"
#include "social/leaderboard/BangXepHanglayer.h"
#include "social/mail/TinNhanLayer.h"

// Games

void MainLayer::onClickGame(GameId game) {
  disableControl();
  ListRoomLayer::open(game);
}

void MainLayer::goToXSOrFootball(SideGame game) {
  // `SideGame` has two values, so the other branch means football; a third value would land there
  // too.
  if (game == SideGame::Lottery) {
    openScreen(make<KQXSScreen>());
  } else {
    openScreen(make<FootballScreen>());
  }
}

void MainLayer::onLuckyBonusClicked() {
  playClick();
  // The buttons can still be tapped after another screen has become current; then only the click
  // is heard.
  if (!isCurrent()) return;
  openScreen(make<SlotMachine>());
}

// Other players

void MainLayer::onInboxClicked() {
  playClick();
  stopAlert(MenuId::Mail);
  // Also clears the controller's flag, from which the next lobby's constructor would otherwise
  // bring the dot back.
  markMailSeen();
  TinNhanLayer::open(*this);
  TinNhanLayer::requestInbox();
}

void MainLayer::onClickGopY() {
  playClick();
  markMailSeen();
  // Opens the same screen as the inbox button, but for writing, and does not request the inbox.
  TinNhanLayer::open(*this, /*compose=*/true, "Admin");
}

void MainLayer::onBangXepHangClicked() {
  playClick();
  stopAlert(MenuId::Leaderboard);
  BangXepHanglayer::open(*this);
}

void MainLayer::onBanBeClick() {
  playClick();
  stopAlert(MenuId::Friends);
  BanBelayer::open(*this);
}

void MainLayer::onChuyenTienClick() {
  playClick();
  TransMoneyDialog::open(*this);
}

void MainLayer::onCanhanClicked() {
  playClick();
  // Nothing is opened here: the request goes out under the loading sign, and the lobby takes no
  // further input meanwhile.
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
  openScreen(make<FreeScreen>());
}

void MainLayer::onPurchaseClicked() {
  playClick();
  stopAlert(MenuId::TopUp);
  controller().showChargeMoneyScreen();
}

void MainLayer::showEarn() {
  // At once, or a Back before the next tick would both close the offer and log out.
  disableControl();
  showDialog(make<MoneyDialog>("Kiếm chip miễn phí trong velkaro", controller().chipAmounts[amount::RateReward],
                               handler(this, &MainLayer::onConfirmLike), handler(this, &MainLayer::onGuiTangClicked),
                               handler(this, &MainLayer::onClickRate)));
}

void MainLayer::onConfirmLike() { controller().addDialog(texts::NotOffered); }

void MainLayer::onGuiTangClicked() { controller().addDialog(texts::NotOffered); }

void MainLayer::onClickRate() {
  // This runs from the dialog of `showEarn` and from the panel of `showEarnMenu`. Both have
  // switched the lobby's controls off, so they are given back before the question appears.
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
  // The dialog must be there before the request goes out, because `onNews` passes the address only
  // to a `NewDialog` that it finds.
  showDialog(make<NewDialog>(this));
  controller().addTrans();
  SendData::getNew();
}

void MainLayer::onSoundClicked() {
  playClick();
  // Only a request: `loop` flips `SoundEffect` at its next tick, so two taps within one tick count
  // as one.
  soundToggleRequested_ = true;
}

void MainLayer::onBackClicked() {
  // `onBack` logs out without asking which screen is showing, so the button asks first.
  if (controller().screenId == ScreenId::Lobby) onBack();
}

void MainLayer::onBack() {
  playClick();
  controller().logOut();
}
