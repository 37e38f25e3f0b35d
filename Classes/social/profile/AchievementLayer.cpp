#include "social/profile/AchievementLayer.h"

#include <algorithm>
#include <array>

#include "Base/PicturePacks.h"
#include "lobby/GameModel.h"

namespace {

struct Game {
  const char* name;
  GameId id;
};

/// In the order of the server's records, which is that of the game ids.
constexpr std::array<Game, 9> Games{{
    {"TLĐL", GameId::TienLenMienNam},
    {"TLMB", GameId::TienLenMienBac},
    {"PHỎM", GameId::Phom},
    {"XÌ TỐ", GameId::XiTo},
    {"BA CÂY", GameId::BaCay},
    {"BÀI CÀO", GameId::BaiCao},
    {"TLMN", GameId::TienLenMienNamThuong},
    {"LIÊNG", GameId::Lieng},
    {"SÂM LỐC", GameId::Xam},
}};

/// The server's last records are of no card game.
constexpr std::ptrdiff_t HiddenRecords = 2;

/// The results in one game.
class StatisticRow : public TableCell {
 public:
  StatisticRow() { add(sprite(picture::FormDivider)).anchored(anchor::BottomLeft); }

  void show(const Game& game, const Entity::StatisticInfo& record) {
    emblem_->setTexture(Util::getTexture(gameIcon(game.id)));
    name_->setText(game.name);
    win_->setText("Thắng: " + std::to_string(record.win));
    lose_->setText("Thua: " + std::to_string(record.lose));
    draw_->setText("Hòa: " + std::to_string(record.draw));
    quit_->setText("Bỏ cuộc: " + std::to_string(record.quit));
  }

 private:
  Handle<Label> addCounter(Point corner) { return add(label("", 18)).anchored(anchor::BottomLeft).at(corner); }

  Handle<Sprite> emblem_ = add(make<Sprite>()).anchored(anchor::Bottom).at({65, 20}).scaled(0.5F).unstretched();
  Handle<Label> name_ = add(label("", 16)).anchored(anchor::Bottom).at({65, 2});
  Handle<Label> win_ = addCounter({150, 50});
  Handle<Label> lose_ = addCounter({150, 20});
  Handle<Label> draw_ = addCounter({334, 50});
  Handle<Label> quit_ = addCounter({334, 20});
};

}  // namespace

AchievementLayer::AchievementLayer(const Entity::MainInfo& info) {
  const auto rows = TableSource::of<StatisticRow>(
      {500, 85},
      [&info] { return std::clamp<std::ptrdiff_t>(std::ssize(info.statistics) - HiddenRecords, 0, Games.size()); },
      [&info](StatisticRow& row, int i) { row.show(Games[i], info.statistics[i]); });
  add(make<TableView>(Size{500, 357}, rows)).at({150, 63})->reload();
  add(label("THÀNH TÍCH", 25)).anchored(anchor::Bottom).at({400, 430});
}
