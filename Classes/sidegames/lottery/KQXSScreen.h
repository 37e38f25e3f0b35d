#pragma once

#include <optional>
#include <string>

#include "Base/SideScreen.h"

class Message;
struct LotteryDraw;

/// By their codes on the wire.
enum class LotteryRegion { North = 0, Central = 1, South = 2 };

/// Shows the lottery results of one region and day, and leads to the lottery bet and the player's past bets.
class KQXSScreen : public SideScreen {
 public:
  KQXSScreen();

  void onReceiverGetResultKQXS(Message& message);

 private:
  /// The way to a neighbouring day, which shows only while there is one.
  struct DayLink {
    void show(const std::string& day) const;

    Handle<Sprite> arrow;
    Handle<Label> date;
    Handle<BaseButton> button;
  };

  void addTabs(ButtonManager& buttons);
  DayLink addDayLink(ButtonManager& buttons, Point side);
  void updateScrollView(const LotteryDraw& draw);

  void onTab(LotteryRegion region);
  void onRequestListKqFollowDate(int day, int month, int year);
  /// An empty date asks for the latest draw.
  void requestDay(const std::string& date);
  void requestGetListAward(const std::string& date, LotteryRegion region);
  void onEnter() override;

  Handle<ScrollView> resultView_;
  Handle<Node> tabMark_;
  Handle<Label> dateLabel_;
  DayLink leftDay_;
  DayLink rightDay_;
  Handle<BaseButton> betButton_;

  std::optional<LotteryRegion> shownRegion_;
  LotteryRegion requestedRegion_ = LotteryRegion::North;
  bool isWaitingResult_ = false;
};
