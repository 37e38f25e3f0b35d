/*
 * Draws the ranked players as table rows and turns taps into a selection or a profile request. The
 * table source holds only a pointer to the list, so each fill reads the current players, value
 * kind and selection. New players therefore need just setPlayers, which stores them and reloads.
 */
#include "social/leaderboard/TopUserLayer.h"

#include "Base/ListElements.h"
#include "Base/TextTransition.h"
#include "Base/Ui.h"
#include "social/SocialElements.h"
#include "social/profile/UserInfo.h"

namespace {

constexpr Size RowSize{500, 112};
constexpr std::size_t LongestName = 25;
constexpr std::size_t KeptOfName = 20;
constexpr Picture Medals[] = {picture::GoldMedal, picture::SilverMedal, picture::BronzeMedal};

/// One ranked player. The status line of the selected one scrolls.
class TopUserRow : public MarkableRow {
 public:
  TopUserRow() : MarkableRow(sprite(picture::LeaderboardRowGlow).anchored(anchor::Bottom).at({262, 0})) {
    add(sprite(picture::LeaderboardRowDivider)).at({262, 0});
  }

  void show(const Entity::MainInfo& info, int place, TopUserLayer::Value value) {
    avatar_->load(info);
    presence_->setTexture(Util::getTexture(presenceDot(info.statusFlag)));
    name_->setText(shortened(info.displayName, LongestName, KeptOfName));
    status_->setContent(info.status);

    const bool isMoney = value == TopUserLayer::Value::Money;
    value_->setText(isMoney ? Util::convertMoneyToString(info.money) : std::to_string(info.level));
    valueIcon_->setTexture(Util::getTexture(isMoney ? picture::ChipStack : picture::LevelStarIcon));
    // The value is anchored by its right edge at 500, so its text must be set before the icon is
    // placed. A text 80 wide starts at 420 and puts the icon at 400.
    valueIcon_->setX(RowSize.width - value_->width() - 20);

    // Places count from 0: place 2 still gets the bronze medal, while place 3 gets the plain badge
    // with the number 4 on it.
    const bool hasMedal = place < std::ssize(Medals);
    badge_->setTexture(Util::getTexture(hasMedal ? Medals[place] : picture::RankBadge));
    rank_.shown(!hasMedal)->setText(std::to_string(place + 1));
  }

  // Scrolling follows the mark both ways, so a row that loses the selection stops.
  void setMarked(bool marked) override {
    MarkableRow::setMarked(marked);
    status_->isScrolling = marked;
  }

 private:
  Handle<Avatar> avatar_ = add(make<Avatar>(38)).at({55, 56});
  Handle<Sprite> badge_ = add(make<Sprite>()).at({78, 33}).unstretched();
  Handle<Label> rank_ = add(label("", 18)).at({78, 33});
  Handle<Sprite> presence_ = add(make<Sprite>()).at({107, 73}).unstretched();
  Handle<Label> name_ = add(label("", 20)).anchored(anchor::Left).at({120, 76});
  Handle<TextTransition> status_ = add(make<TextTransition>("", 375)).at({120, 30});
  Handle<Sprite> valueIcon_ = add(make<Sprite>()).at({0, 74}).unstretched();
  Handle<Label> value_ = add(label("", 18)).anchored(anchor::Right).at({RowSize.width, 76});
};

}  // namespace

// rowsOf runs before this class's own members are constructed. It may only capture the pointer
// here; players_, value_ and selected_ are read later, when the lambdas are called.
TopUserLayer::TopUserLayer() : TableView({RowSize.width, 350}, rowsOf(this)) {
  cellTouched = [this](const TableCell& row) { onRowTouched(row.index()); };
}

TableSource TopUserLayer::rowsOf(const TopUserLayer* list) {
  const auto fill = [list](TopUserRow& row, int i) {
    row.show(list->players_[i].getInfo(), i, list->value_);
    row.setMarked(i == list->selected_);
  };
  const auto count = [list] { return list->players_.size(); };
  return TableSource::of<TopUserRow>(RowSize, count, fill);
}

// selected_ is left alone: with rank 4 selected, the new fourth player is marked, and in a list of
// three no row is.
void TopUserLayer::setPlayers(std::vector<Entity::Player> players, Value value) {
  players_ = std::move(players);
  value_ = value;
  reload();
}

void TopUserLayer::onRowTouched(int index) {
  playClick();
  // The first row is selected from the start, so a single tap on it already asks for the profile.
  // Any other row needs one tap to select it and a second to ask.
  if (index == selected_) return UserInfo::request(players_[index].getNick());
  selected_ = index;
  MarkableRow::markOnly(*this, selected_);
}
