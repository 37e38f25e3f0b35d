/*
 * Pages through the player's past bets, one page on show at a time. Entering the screen or coming
 * to rest at the end of the list requests the page that the counter names, and the counter moves
 * on only when rows have arrived. The loading flag keeps two requests from overlapping, and a page
 * of fewer than 20 rows ends the paging.
 */
#include "sidegames/football/HistoryFootballScreen.h"

#include "network/wire/MyIO.h"
#include "network/wire/SendData.h"
#include "network/wire/Status.h"
#include "sidegames/SideElements.h"
#include "sidegames/football/MatchBand.h"

using namespace sidegames;

namespace {

constexpr Rect Board{100, 35, MatchBand::Width, 375};
constexpr Size RowSize{MatchBand::Width, 125};
constexpr std::size_t FullPage = 20;

// An unknown state gives an empty text, so a new code from the server cannot index past the four
// names.
const char* stateText(int state) {
  constexpr std::array Texts{"Đang chờ", "Thắng", "Hoà", "Thua"};
  return state >= 0 && state < std::ssize(Texts) ? Texts[state] : "";
}

HistoryFBModel readBet(Message& message) {
  // The braces matter: they evaluate the reads from left to right, in the order of the wire, which
  // the arguments of a plain function call would not guarantee.
  return {readTeams(message), MyIO::readString(&message), MyIO::readString(&message), MyIO::readString(&message),
          MyIO::readInt(&message)};
}

class BetRow : public TableCell {
 public:
  BetRow() {
    // Shades the top 40 of the row's 125, behind the match band centred at 105.
    add(colorBox(color::Black.withAlpha(100), {RowSize.width, 40})).at({0, 85});
    band_ = add(make<MatchBand>(TeamCrest::Look{0.45F, 36})).at({0, 105});
    time_ = addColumn("Thời gian", 100, label("", 18).aligned(Align::Center));
    time_->setLineHeight(0.9F * time_->font().lineHeight());
    bet_ = addColumn("Tỉ lệ/Cược", 300, label("", 20));
    state_ = addColumn("Trạng thái", 500, label("", 20, {247, 148, 29}));
    add(verticalRule({200, 0}, 85));
    add(verticalRule({400, 0}, 85));
    add(horizontalRule({2, 47}, 596));
  }

  void show(const HistoryFBModel& bet) {
    band_->show(bet.teams, bet.headerText);
    time_->setText(bet.timeText);
    bet_->setText(bet.betText);
    state_->setText(stateText(bet.state));
  }

 private:
  Handle<Label> addColumn(std::string header, float x, const Handle<Label>& value) {
    add(label(std::move(header), 20)).at({x, 66}).unstretched();
    return add(value).at({x, 23}).unstretched();
  }

  Handle<MatchBand> band_;
  Handle<Label> time_;
  Handle<Label> bet_;
  Handle<Label> state_;
};

}  // namespace

HistoryFootballScreen::HistoryFootballScreen() : SideScreen(ScreenId::FootballHistory) {
  addTitle("Lịch sử cược");
  addButtonsWithBack();
  addBoard(Board);
  const auto rows = TableSource::of<BetRow>(
      RowSize, [this] { return rows_.size(); }, [this](BetRow& row, int i) { row.show(rows_[i]); });
  tableView_ = addControl(make<TableView>(Board.size(), rows)).at(Board.origin());
  tableView_->endedScroll = [this] { onScrollEnded(); };
  tableView_->reload();
}

void HistoryFootballScreen::onEnter() {
  SideScreen::onEnter();
  requestPage();
}

void HistoryFootballScreen::requestPage() {
  isLoading_ = true;
  SendData::sendGetHistoryFootball(page_);
}

void HistoryFootballScreen::onScrollEnded() {
  // The offset is 0 when the last row rests at the bottom of the view.
  const bool restsAtEnd = tableView_->offset().y == 0;
  if (restsAtEnd && !isLoading_ && !isLastPage_) requestPage();
}

void HistoryFootballScreen::onGetListMatch(Message& message) {
  isLoading_ = false;
  if (MyIO::readInt(&message) == StatusRefused) {
    const auto reason = MyIO::readString(&message);
    if (page_ == 0) return refuse(reason);
    // The refusal of a later page is silent, and may still go on with rows.
    if (message.getBuffer().remaining() == 0) return;
  }
  // The row count comes before the rows. After 20 rows and then 7, the second page is the last;
  // after exactly 20, only an empty third answer tells, and the second page stays on show.
  auto rows = readList(message, MyIO::readInt(&message), readBet);
  if (rows.size() < FullPage) isLastPage_ = true;
  if (rows.empty()) {
    if (page_ == 0) ToastCustom::show("Bạn chưa tham gia cá cược.");
    return;
  }
  ++page_;
  rows_ = std::move(rows);
  tableView_->reload();
}
