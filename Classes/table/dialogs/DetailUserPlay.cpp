/*
 * Fills a dialog with a player's profile and a scrolling list of his results, one `GameRow` for
 * each game. The player is held by value, so the list can read him for as long as the dialog is
 * open. The friend button sends the request and closes.
 */
#include "table/dialogs/DetailUserPlay.h"

#include <algorithm>

#include "Base/Ui.h"
#include "controller/GameController.h"
#include "lobby/GameModel.h"
#include "network/wire/SendData.h"
#include "social/profile/StatisticCounters.h"

namespace {

/// The results in one game.
class GameRow : public TableCell {
 public:
  // The members below are added before this body runs, so the divider is the last child of the
  // row.
  GameRow() { add(sprite(picture::FormDivider)).at({200, 89}); }

  // Sets everything that differs between games, so the same row can be filled again for another
  // one.
  void show(GameId game, const Entity::StatisticInfo& record) {
    emblem_->setTexture(Util::getTexture(gameIcon(game)));
    name_->setText(record.gameName);
    counters_->show(record);
  }

 private:
  Handle<Sprite> emblem_ = add(make<Sprite>()).at({50, 58}).scaled(36.0F / 77);
  Handle<Label> name_ = add(label("", 16)).anchored(anchor::Bottom).at({50, 3});
  Handle<StatisticCounters> counters_ = add(make<StatisticCounters>(16, Point{165, 26})).at({115, 20});
};

}  // namespace

DetailUserPlay::DetailUserPlay(Entity::MainInfo player)
    : BaseDialog({100, 423}, {600, 365}), player_(std::move(player)) {
  addPanel();
  addProfile();
  addStatistics();
  // Nobody can befriend himself, so his own details end here. Anything meant for every player has
  // to be added above this line.
  if (player_.nick == controller().player.getNick()) return;
  const auto addFriend = addButtons()->addCancel({530, 355}, "Thêm bạn", handler(this, &DetailUserPlay::onAddFriend));
  addFriend->caption()->setFont(font::regular(18));
}

void DetailUserPlay::addProfile() {
  add(make<Avatar>(37)).at({250, 355})->load(player_);
  add(label(player_.nick, 18)).anchored(anchor::Left).at({295, 385});
  add(sprite(picture::SmallChip)).anchored(anchor::Left).at({295, 355}).scaled(0.8F).unstretched();
  add(label(Util::convertMoneyToString(player_.money), 18)).anchored(anchor::Left).at({325, 356});
  add(sprite(picture::LevelStarIcon)).anchored(anchor::Left).at({295, 326}).scaled(0.8F);
  add(label(std::to_string(player_.level), 18)).anchored(anchor::Left).at({325, 327});
}

void DetailUserPlay::addStatistics() {
  const auto rows = TableSource::of<GameRow>(
      {400, 90}, [this] { return std::min(player_.statistics.size(), RecordedGames.size()); },
      [this](GameRow& row, int i) { row.show(RecordedGames.at(i).id, player_.statistics[i]); });
  addControl(make<TableView>(Size{400, 230}, rows)).at({200, 63})->reload();
}

void DetailUserPlay::onAddFriend() {
  // The nick belongs to the dialog, so it is used before closing.
  SendData::onSendAddFriend(player_.nick);
  close();
}

// Clearing the flag here rather than in a button's callback covers every way in which the dialog
// leaves the screen.
void DetailUserPlay::onExit() {
  BaseDialog::onExit();
  isShow = false;
}
