/*
 * Lists a player's results by pairing RecordedGames with the player's statistics by index, so both
 * must keep the same order. The table is filled once, in the constructor.
 */
#include "social/profile/AchievementLayer.h"

#include <algorithm>

#include "Base/PicturePacks.h"
#include "lobby/GameModel.h"
#include "social/profile/StatisticCounters.h"

namespace {

/// The server's last records are of no card game.
constexpr std::ptrdiff_t HiddenRecords = 2;

/// The results in one game.
class StatisticRow : public TableCell {
 public:
  StatisticRow() { add(sprite(picture::FormDivider)).anchored(anchor::BottomLeft); }

  void show(const RecordedGame& game, const Entity::StatisticInfo& record) {
    emblem_->setTexture(Util::getTexture(gameIcon(game.id)));
    name_->setText(game.name);
    counters_->show(record);
  }

 private:
  Handle<Sprite> emblem_ = add(make<Sprite>()).anchored(anchor::Bottom).at({65, 20}).scaled(0.5F).unstretched();
  Handle<Label> name_ = add(label("", 16)).anchored(anchor::Bottom).at({65, 2});
  Handle<StatisticCounters> counters_ = add(make<StatisticCounters>(18, Point{184, 30})).at({150, 20});
};

}  // namespace

AchievementLayer::AchievementLayer(const Entity::MainInfo& info) {
  const auto rows = TableSource::of<StatisticRow>(
      {500, 85},
      [&info] {
        // Bounded at both ends so that neither array is read past its end. With 8 records at most
        // 6 rows show; with one record the difference is -1, which becomes 0 rows. The signed size
        // is what makes that negative value possible.
        return std::clamp<std::ptrdiff_t>(std::ssize(info.statistics) - HiddenRecords, 0, RecordedGames.size());
      },
      [&info](StatisticRow& row, int i) { row.show(RecordedGames[i], info.statistics[i]); });
  add(make<TableView>(Size{500, 357}, rows)).at({150, 63})->reload();
  add(label("THÀNH TÍCH", 25)).anchored(anchor::Bottom).at({400, 430});
}
