/*
 * Requests a draw by date and region, and shows the reply in a scrolling table with links to the
 * neighbouring days. Tabs, day links, the date dialog and the refresh button all lead to
 * `requestGetListAward`, which lets one request out at a time. The reply is taken to be for
 * `requestedRegion_`, which becomes `shownRegion_` unless the server refused. The neighbouring
 * dates stay text throughout: they are kept in the day links' labels and sent back from there.
 */
#include "sidegames/lottery/KQXSScreen.h"

#include "controller/GameController.h"
#include "network/wire/MyIO.h"
#include "network/wire/SendData.h"
#include "network/wire/Status.h"
#include "sidegames/SideElements.h"
#include "sidegames/lottery/BettingXSScreen.h"
#include "sidegames/lottery/DateDialog.h"
#include "sidegames/lottery/HistoryXSScreen.h"
#include "sidegames/lottery/LotteryDraw.h"

using namespace sidegames;

namespace {

constexpr std::array<std::pair<LotteryRegion, const char*>, 3> Tabs{{
    {LotteryRegion::North, "Miền Bắc"},
    {LotteryRegion::Central, "Miền Trung"},
    {LotteryRegion::South, "Miền Nam"},
}};
constexpr Size TabSize{140, 45};
constexpr int TabTextZ = 2;
constexpr float DateRowY = 390;
constexpr Color DateColor{255, 233, 134};

// The region's wire code doubles as its column: 245, 400 and 555.
Point tabPosition(LotteryRegion region) { return {245 + 155 * static_cast<int>(region), 445}; }

}  // namespace

KQXSScreen::KQXSScreen() : SideScreen(ScreenId::LotteryResults) {
  addBoard({45, 74, DrawTable::Width, 292});
  resultView_ = addControl(make<ScrollView>(Size{DrawTable::Width, 290})).at({45, 75});

  const auto buttons = addButtonsWithBack();
  addTabs(*buttons);
  buttons->addCircle({755, 445}, picture::RefreshButton, picture::RefreshButtonPressed,
                     withClick([this] { requestDay(""); }));

  dateLabel_ = add(boldLabel("", 26, DateColor)).at({400, DateRowY});
  leftDay_ = addDayLink(*buttons, anchor::Left);
  rightDay_ = addDayLink(*buttons, anchor::Right);

  buttons->addRect({115, 35}, plate(picture::RedPlate, "Chọn ngày"), withClick([this] {
                     openSideDialog(make<DateDialog>(handler(this, &KQXSScreen::onRequestListKqFollowDate)));
                   }));
  buttons->addRect({685, 35}, plate(picture::RedPlate, "Lịch sử"),
                   withClick([this] { openScreen(make<HistoryXSScreen>()); }));
  betButton_ = buttons->addRect({400, 35}, plate(picture::AmberPlate, "Cược vui", color::Black),
                                withClick([this] { openScreen(make<BettingXSScreen>()); }));
  betButton_->setVisible(false);
}

void KQXSScreen::addTabs(ButtonManager& buttons) {
  for (const auto& [region, title] : Tabs) {
    buttons.addRect(tabPosition(region), nineSlice(picture::RedPlate, TabSize),
                    withClick(this, &KQXSScreen::onTab, region));
    add(label(title, 20), TabTextZ).at(tabPosition(region)).unstretched();
  }
  tabMark_ = add(nineSlice(picture::AmberPlate, TabSize), buttons.z()).at(tabPosition(requestedRegion_));
}

KQXSScreen::DayLink KQXSScreen::addDayLink(ButtonManager& buttons, Point side) {
  const bool isRight = side == anchor::Right;
  const auto fromEdge = [&](float distance) { return Point{isRight ? Canvas.width - distance : distance, DateRowY}; };

  DayLink link;
  link.arrow = add(sprite(picture::DayArrow)).mirrored(isRight).anchored(side).at(fromEdge(45));
  link.arrow.scaled(0.9F).unstretched();
  link.date = add(label("", 20, DateColor)).anchored(side).at(fromEdge(75)).unstretched();
  // The label is read at the click, so the link asks for whatever date `show` wrote last.
  link.button = buttons.addRect(fromEdge(115), touchArea({140, 40}),
                                withClick([this, date = link.date] { requestDay(date->text()); }));
  link.show("");
  return link;
}

void KQXSScreen::DayLink::show(const std::string& day) const {
  date->setText(day);
  arrow->setVisible(!day.empty());
  button->setVisible(!day.empty());
}

void KQXSScreen::onEnter() {
  SideScreen::onEnter();
  controller().kqxsScreen = this;
  requestDay("");
}

void KQXSScreen::onTab(LotteryRegion region) {
  // Without a newer day to the right, the shown draw is the latest, so tapping its tab asks for
  // nothing. Before the first reply `shownRegion_` is empty and equals no region.
  const bool showsItsLatest = region == shownRegion_ && !rightDay_.button->visible();
  if (!showsItsLatest) requestGetListAward("", region);
}

void KQXSScreen::onRequestListKqFollowDate(int day, int month, int year) {
  requestDay(std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year));
}

void KQXSScreen::requestDay(const std::string& date) {
  // After a refused change of region, `requestedRegion_` names a region that is not on the screen,
  // so the shown one takes precedence.
  requestGetListAward(date, shownRegion_.value_or(requestedRegion_));
}

void KQXSScreen::requestGetListAward(const std::string& date, LotteryRegion region) {
  // Sets the flag and tests its old value in one step. A second request must turn back before
  // `requestedRegion_` changes, or the pending reply would be shown under the wrong tab.
  if (std::exchange(isWaitingResult_, true)) return refuse("Vui lòng chờ cập nhật kết quả.");
  requestedRegion_ = region;
  SendData::sendGetResultXoso(date, static_cast<int>(region));
}

void KQXSScreen::onReceiverGetResultKQXS(Message& message) {
  // Cleared before the status is looked at, since a refusal also ends the wait; otherwise no
  // further request could go out.
  isWaitingResult_ = false;
  const int status = MyIO::readInt(&message);
  // Read before a refusal is handled, because it lies between the status and the refusal's text.
  const bool isBetOpen = MyIO::readBoolean(&message);
  if (status == StatusRefused) return refuse(MyIO::readString(&message));
  const auto draw = readLotteryDraw(message);

  shownRegion_ = requestedRegion_;
  tabMark_->setPosition(tabPosition(requestedRegion_));
  // `DrawTable` divides its width by the number of provinces, so a draw without any must not reach
  // it.
  if (draw.provinceNames.empty()) return;
  updateScrollView(draw);
  betButton_->setVisible(isBetOpen && shownRegion_ == LotteryRegion::North);
}

void KQXSScreen::updateScrollView(const LotteryDraw& draw) {
  resultView_->content().removeChildren();
  resultView_->setContentSize(resultView_->content().add(make<DrawTable>(draw))->size());
  resultView_->scrollToStart();

  // A pulse from the last draw may still be running, so it is stopped and the scale set back to 1
  // before the next one starts.
  dateLabel_->stopActions();
  dateLabel_.scaled(1).unstretched()->setText(draw.date);
  dateLabel_->run(pulse(0.2F, 1.4F));
  leftDay_.show(draw.leftDate);
  rightDay_.show(draw.rightDate);
}
