/*
 * Shows one top ten list at a time: a menu band across the screen picks it, a header describes it
 * and a TopUserLayer holds its rows. The index of the touched menu cell is also the index into
 * Lists, which supplies the header's texts and emblem and the function that asks for the players.
 * The reply comes back through addTop or addTopRich, which hand the players to the rows and say
 * how to read their value. A profile takes another path: onDetailUser keeps the player and leaves
 * a code, and the loop started in onEnter opens the popup.
 */
#include "social/leaderboard/BangXepHanglayer.h"

#include "Base/ListElements.h"
#include "Base/PicturePacks.h"
#include "controller/GameController.h"
#include "network/wire/SendData.h"
#include "social/SocialElements.h"
#include "social/leaderboard/TopUserLayer.h"
#include "social/profile/UserInfo.h"

namespace {

constexpr float LoopSeconds = 0.025F;
constexpr int OpenProfile = 12;

/// One of the lists that the menu offers.
struct BangXepHangItem {
  const char* title;
  Picture emblem;
  void (*request)();
  // Used by the entries that give only three values, which are those of the single games.
  const char* description = "Xếp hạng top 10 có điểm kinh nghiệm cao nhất";
};

// Makes a function without parameters for each game, so that its address fits
// BangXepHangItem::request.
template <GameId Game>
void requestBestOf() {
  SendData::onGetTop10(static_cast<int>(Game));
}

// The order is that of the menu. The richest players must stay first, because selected_ starts at
// 0 and open() asks for that list without looking here.
constexpr BangXepHangItem Lists[] = {
    {"TOP ĐẠI GIA", picture::EmblemRichest, SendData::onGetTop10Rich,
     "Xếp hạng top 10 người sở hữu tiền trong game nhiều nhất"},
    {"TOP CAO THỦ", picture::EmblemHighestLevel, SendData::onGetTop10Level, "Xếp hạng top 10 người có cấp độ cao nhất"},
    {"TOP TLĐL", picture::EmblemTienLenDemLa, requestBestOf<GameId::TienLenMienNam>},
    {"TOP PHỎM", picture::EmblemPhom, requestBestOf<GameId::Phom>},
    {"TOP XÌ TỐ", picture::EmblemXiTo, requestBestOf<GameId::XiTo>},
    {"TOP LIÊNG", picture::EmblemLieng, requestBestOf<GameId::Lieng>},
    {"TOP SÂM", picture::EmblemSam, requestBestOf<GameId::Xam>},
    {"TOP BÀI CÀO", picture::EmblemBaiCao, requestBestOf<GameId::BaiCao>},
    {"TOP BA CÂY", picture::EmblemBaCay, requestBestOf<GameId::BaCay>},
    {"TOP TLMN", picture::EmblemTienLenMienNam, requestBestOf<GameId::TienLenMienNamThuong>},
    {"TOP TLMB", picture::EmblemTienLenMienBac, requestBestOf<GameId::TienLenMienBac>},
};

/// One entry of the menu.
class MenuCell : public MarkableRow {
 public:
  MenuCell() : MarkableRow(sprite(picture::TabMarker).anchored(anchor::Top).at({100, 65})) {}

  void show(const BangXepHangItem& list) {
    emblem_->setTexture(Util::getTexture(list.emblem));
    // The width is read after the new texture is set, so that the place suits this list's emblem
    // and not the one the cell showed before.
    emblem_->setPosition({86 - emblem_->width() / 2, 5});
    title_->setText(list.title);
  }

 private:
  Handle<Sprite> emblem_ = add(make<Sprite>()).anchored(anchor::BottomLeft).scaled(0.4F).unstretched();
  Handle<Label> title_ = add(label("", 18)).anchored(anchor::Left).at({75, 29});
};

}  // namespace

// The controller gets its pointer to the screen before the request goes out, and keeps it until
// onBack clears it.
void BangXepHanglayer::open(BaseLayer& opener) {
  const auto screen = make<BangXepHanglayer>();
  opener.openChildScreen(screen, z::SocialScreen);
  controller().bangXepHangLayer = screen;
  SendData::onGetTop10Rich();
  controller().addLoading();
}

BangXepHanglayer::BangXepHanglayer() {
  add(backdrop());
  addButtons()->addBack({35, 445}, handler(this, &BangXepHanglayer::onBack));
  add(sprite(picture::LeaderboardRibbon)).at({400, 445});
  add(sprite(picture::LeaderboardTitle)).at({400, 438});

  title_ = add(label("", 20)).at({146, 353});
  emblem_ = add(make<Sprite>()).at({146, 270}).unstretched();
  description_ = add(label("", 18)).wrapped(250).aligned(Align::Center).anchored(anchor::Top).at({146, 200});
  // Needs the three header elements made just above, since it writes to them at once.
  showHeader();

  addMenu();
  rows_ = addControl(make<TopUserLayer>()).at({275, 68});
}

void BangXepHanglayer::addMenu() {
  const auto fill = [this](MenuCell& cell, int i) {
    cell.show(Lists[i]);
    // A cell may have shown another list before, so the mark is set or cleared on each fill.
    cell.setMarked(i == selected_);
  };
  const auto count = [] { return std::size(Lists); };
  add(tabBand());
  menu_ = addControl(
      make<TableView>(Size{800, 64}, TableSource::of<MenuCell>({200, 64}, count, fill), engine::Direction::Horizontal));
  menu_->cellTouched = [this](const TableCell& cell) {
    playClick();
    // A tap on the list already shown plays the click but sends no new request.
    if (cell.index() != selected_) changeList(cell.index());
  };
  menu_->reload();
}

// The header changes at once, while the old rows stay until the reply reaches setPlayers.
void BangXepHanglayer::changeList(int index) {
  selected_ = index;
  MarkableRow::markOnly(*menu_, selected_);
  showHeader();
  Lists[selected_].request();
  controller().removeLoading();
}

void BangXepHanglayer::showHeader() {
  const auto& list = Lists[selected_];
  title_->setText(list.title);
  emblem_->setTexture(Util::getTexture(list.emblem));
  description_->setText(list.description);
}

void BangXepHanglayer::addTop(std::vector<Entity::Player> players) {
  rows_->setPlayers(std::move(players), TopUserLayer::Value::Level);
  controller().removeLoading();
}

void BangXepHanglayer::addTopRich(std::vector<Entity::Player> players) {
  rows_->setPlayers(std::move(players), TopUserLayer::Value::Money);
  controller().removeLoading();
}

// The player must be stored before the code is set, because the loop reads keptPlayer_ when it
// serves that code.
void BangXepHanglayer::onDetailUser(Entity::Player player) {
  keptPlayer_ = std::move(player);
  changeScreen(OpenProfile);
}

void BangXepHanglayer::onEnter() {
  servePending(LoopSeconds, [this](int code) {
    if (code == OpenProfile) UserInfo::openRequested(keptPlayer_, *this, z::SocialScreen);
  });
}

void BangXepHanglayer::onBack() {
  playClick();
  UserInfo::forgetRequest();
  // Cleared before the screen closes, so that the controller does not go on pointing at a closed
  // screen.
  controller().bangXepHangLayer = nullptr;
  closeScreen();
}
