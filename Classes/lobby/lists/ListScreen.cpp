/*
 * Builds the frame around a list and handles the buttons that work alike in both. The title comes
 * from the controller's gameid, which must be set before a list is made. A join goes through
 * beginJoin, which uses isSendJoinTable as a lock against a second request. A derived list calls
 * refreshHeader from its own loop to keep the balance current.
 */
#include "lobby/lists/ListScreen.h"

#include "controller/FrameLists.h"
#include "controller/GameController.h"
#include "lobby/PlayerHeader.h"
#include "lobby/TopUpButton.h"
#include "network/wire/SendData.h"

namespace {

constexpr Size PlayNowTouchArea{221, 61};
constexpr float PlayNowFrameSeconds = 0.2F;
constexpr float FlourishBelowTitle = 28;

std::string getNameGame(GameId game) {
  switch (game) {
    case GameId::TienLenMienNam: return "TIẾN LÊN ĐẾM LÁ";
    case GameId::TienLenMienBac: return "TIẾN LÊN MIỀN BẮC";
    case GameId::Phom: return "PHỎM";
    case GameId::XiTo: return "XÌ TỐ";
    case GameId::BaCay: return "BA CÂY";
    case GameId::BaiCao: return "BÀI CÀO";
    case GameId::TienLenMienNamThuong: return "TIẾN LÊN MIỀN NAM";
    case GameId::Lieng: return "LIÊNG";
    case GameId::Xam: return "SÂM LỐC";
  }
  // A game without a case gets an empty title.
  return {};
}

}  // namespace

ListScreen::ListScreen(float titleY) {
  add(backdrop());

  const auto buttons = addButtons();
  buttons->addBack({45, 445}, handler(this, &ListScreen::onBack));
  buttons->addCircle({755, 445}, picture::RefreshButton, picture::RefreshButtonPressed,
                     withClick(this, &ListScreen::onUPDATEClicked));
  playNowButton_ =
      buttons->addAnimated({398, 40}, frameList(FrameList::PlayNow), {}, withClick(this, &ListScreen::onPlayNowClick));
  playNowButton_.scaled(0.72F).sized(PlayNowTouchArea);
  addTopUpButton(*buttons, withClick(this, &ListScreen::onPURCHASEClicked));

  header_ = add(make<PlayerHeader>());
  add(label(getNameGame(controller().gameid), 22, color::Title)).at({400, titleY});
  // The flourish keeps its distance from the title: a titleY of 385 puts it at 357.
  add(sprite(picture::TitleFlourish)).at({400, titleY - FlourishBelowTitle}).scaled(0.7F).unstretched();
}

// Leaving the scene has ended the animations, and the balance may have changed at a table meanwhile.
void ListScreen::onEnter() {
  restartPlayNowAnimation();
  // The old mark goes first, so that coming back doesn't pile up marks, and none stays once the
  // server's flag is off.
  removeByTag(tag::ChargeAlert);
  markTopUpButton(*this);
  header_->refreshMoney();
}

void ListScreen::refreshHeader() {
  auto& client = controller();
  // The order of the test matters: a list that is not current leaves the flag set for the screen
  // that is.
  if (client.current == this && std::exchange(client.isXUpdateMoneyPlayer, false)) header_->refreshMoney();
  client.isUpdateAvatar = false;
}

void ListScreen::restartPlayNowAnimation() {
  Node* look = playNowButton_->getSpNormal();
  // The running loop is stopped first, or two would change the picture in turn.
  look->stopActions();
  look->run(action::forever(action::animate(frameList(FrameList::PlayNow), PlayNowFrameSeconds)));
}

bool ListScreen::beginJoin() {
  auto& client = controller();
  if (client.isSendJoinTable) {
    client.showPopup("Mạng của bạn đang gặp vấn đề. Hãy xem lại kết nối của thiết bị");
    return false;
  }
  client.addLoading();
  // The lock is set before the caller sends, so a second tap gets the popup. After true, the
  // caller must send its request.
  client.isPlayGame = client.isSendJoinTable = true;
  return true;
}

void ListScreen::onPlayNowClick() {
  if (beginJoin()) SendData::sendPlayNow();
}

void ListScreen::onPURCHASEClicked() { controller().showChargeMoneyScreen(); }
