/*
 * Shows the matches open to the player as a table and opens the betting board of the one that is
 * tapped. Entering the screen requests the list, and the answer fills the vector that the table's
 * callbacks read from, so a reload must follow each change to it. Pulling the list down asks
 * again, but not while the first request is still unanswered.
 */
#include "sidegames/football/FootballScreen.h"

#include "controller/GameController.h"
#include "network/wire/MyIO.h"
#include "network/wire/SendData.h"
#include "sidegames/SideElements.h"
#include "sidegames/football/BettingScreen.h"
#include "sidegames/football/HistoryFootballScreen.h"
#include "sidegames/football/MatchBand.h"

namespace {

// The height is exactly six rows of 57.
constexpr Rect Board{100, 50, MatchBand::Width, 342};
constexpr Size RowSize{MatchBand::Width, 57};

class MatchRow : public TableCell {
 public:
  MatchRow() : band_(add(make<MatchBand>(TeamCrest::Look{0.6F, 45})).at({0, 28})) {
    add(sidegames::horizontalRule({2, 0}, 596));
  }

  void show(const MatchModel& match) { band_->show(match.teams, match.timeText); }

 private:
  Handle<MatchBand> band_;
};

}  // namespace

FootballScreen::FootballScreen() : SideScreen(ScreenId::FootballList) {
  addTitle("Bóng đá");
  const auto history = addButtonsWithBack()->addConfirm(
      {722.5F, 445}, "Lịch sử", withClick([this] { openScreen(make<HistoryFootballScreen>()); }), {126, 35});
  history->caption()->setColor(color::Black);
  createTableLayer();
}

void FootballScreen::createTableLayer() {
  addBoard(Board);
  const auto rows = TableSource::of<MatchRow>(
      RowSize, [this] { return matches_.size(); }, [this](MatchRow& row, int i) { row.show(matches_[i]); });
  const engine::RefreshTableView::Hint hint{"Kéo để tải lại ...", "Thả ra để tải lại ...", sprite(picture::PullArrow),
                                            font::regular(20), color::White};
  tableView_ = addControl(make<engine::RefreshTableView>(Board.size(), rows, hint)).at(Board.origin());
  tableView_->endedScroll = [this] { onScrollEnded(); };
  tableView_->cellTouched = [this](TableCell& row) {
    playClick();
    // The betting screen takes its match by value, so a later reload of this list does not touch a
    // board that is already open.
    openScreen(make<BettingScreen>(matches_[row.index()]));
  };
  tableView_->reload();

  emptyLabel_ = add(label("Hiện tại không có trận đấu nào để đặt cược.\nVui lòng quay lại sau.", 20));
  emptyLabel_.wrapped(560).aligned(Align::Center).at(Board.center()).unstretched().hidden();
}

void FootballScreen::onEnter() {
  SideScreen::onEnter();
  controller().footballScreen = this;
  // Set before sending, so that a pull during the first load sends no second request.
  isLoading_ = true;
  SendData::sendGetListMatch();
}

// An empty answer keeps the matches already listed. The notice therefore shows only if no answer
// so far has brought a match.
void FootballScreen::onGetListMatch(Message& message) {
  isLoading_ = false;
  if (auto matches = readList(message, MyIO::readInt(&message), readMatch); !matches.empty()) {
    matches_ = std::move(matches);
    tableView_->reload();
  }
  emptyLabel_->setVisible(matches_.empty());
}

// The pull is used up even if it cannot be served: one made during the first load is dropped, not
// put off.
void FootballScreen::onScrollEnded() {
  if (std::exchange(tableView_->refreshRequested, false) && !isLoading_) SendData::sendGetListMatch();
}
