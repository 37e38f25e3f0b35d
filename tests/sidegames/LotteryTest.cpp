/*
 * Drives the lottery screens by taps and checks both ends of the exchange: the request the client
 * sends and what it shows once the scripted reply arrives. Opening the lottery in SetUp leaves one
 * results request unanswered, so a test has to call send or refuse before the tabs will ask for
 * anything else. Replies are written field by field, and their order must match what the client
 * reads. The date picker tests at the end also swap the clock, because the wheels start from today
 * and are limited by it.
 */
#include <chrono>

#include "engine/Clock.h"
#include "sidegames/lottery/DateDialog.h"
#include "sidegames/lottery/LotteryDraw.h"
#include "tests/sidegames/SideGameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* Waiting = "Vui lòng chờ cập nhật kết quả.";

// The defaults give one province, eight rows, open betting and an empty third date, so a test
// names only what it varies.
struct Draw {
  int provinces = 1;
  int rows = 8;
  std::string rightDate{};
  bool betOpen = true;
};

auto AsksFor(std::string_view date, int region) {
  return IsRequest(SubCommand::LotteryResults, Payload().text(date).i32(region));
}

class Lottery : public SideGameTest {
 protected:
  void SetUp() override {
    SideGameTest::SetUp();
    controller().mainScreen->goToXSOrFootball(SideGame::Lottery);
    EXPECT_THAT(server.nextRequest(), AsksFor("", 0));
  }

  /// The cell of row r and column c holds the number 1r0c.
  void send(const Draw& draw = {}) {
    // The counts come before the items they count, so a count that disagreed with its items would
    // shift every field after it.
    Payload reply;
    reply.i32(Accepted).flag(draw.betOpen).i32(draw.provinces);
    for (int column = 0; column < draw.provinces; ++column) reply.text("Tỉnh " + std::to_string(column));
    reply.i32(draw.rows);
    // With 3 provinces, cell 5 lies in row 5 / 3 = 1 and column 5 % 3 = 2, so it holds 1000 + 100
    // + 2 = 1102. With no provinces the bound is 0 and the divisions are not reached.
    for (int cell = 0; cell < draw.rows * draw.provinces; ++cell) {
      reply.text(std::to_string(1000 + cell / draw.provinces * 100 + cell % draw.provinces));
    }
    server.sends(SubCommand::LotteryResults, reply.text("14/06/2024").text("13/06/2024").text(draw.rightDate));
  }

  // The flag says that betting is open even here, which lets a test show that a refused reply is
  // not applied to the board.
  void refuse() { server.sends(SubCommand::LotteryResults, Payload().i32(Refused).flag(true).text("Chưa có")); }

  void openBetting() {
    send();
    player.tap("Cược vui");
  }

  // The button that sends the bet bears the same text as the one that opens the form, so
  // openBetting has to come first.
  void bet(std::string number, std::string amount) {
    fill(0, std::move(number));
    fill(1, std::move(amount));
    player.tap("Cược vui");
  }

  /// Each bet: number, kind, amount, result, hits.
  void showHistory(const std::vector<std::array<int, 5>>& bets) {
    // An open history is left first, so that every call opens it anew and makes a fresh request.
    if (controller().screenId == ScreenId::LotteryHistory) player.back();
    player.tap("Lịch sử");
    EXPECT_THAT(server.nextRequest(), IsRequest(SubCommand::LotteryHistory));
    Payload reply;
    reply.i32(Accepted).i32(std::ssize(bets));
    for (const auto& fields : bets) {
      for (const int field : fields) reply.i32(field);
    }
    // An empty history ends at its count of 0; the date follows only when there are bets.
    server.sends(SubCommand::LotteryHistory, bets.empty() ? reply : reply.text("Ngày 14/06"));
  }

  /// The texts of the history's result column, from the bottom.
  std::vector<std::string> results() {
    std::vector<std::string> texts;
    for (const auto& text : player.labels()) {
      // The column is recognised by its x alone, so moving it in the layout would leave this list
      // empty.
      if (text.node->x() == 570) texts.push_back(text.what);
    }
    return texts;
  }
};

// Two provinces allow four numbers a line, three allow three and four allow two. With five, the
// first line still takes two and the others one each.
TEST(LotteryNumbers, BreakIntoLinesByTheNumberOfProvinces) {
  const std::vector<std::pair<int, const char*>> cases{
      {1, "1 - 2 - 3 - 4 - 5"}, {2, "1 - 2 - 3 - 4\n5"}, {3, "1 - 2 - 3\n4 - 5"},
      {4, "1 - 2\n3 - 4\n5"},   {5, "1 - 2\n3\n4\n5"},
  };
  for (const auto& [provinces, text] : cases) EXPECT_EQ(convertNumberAward("1-2-3-4-5", provinces), text);
}

TEST_F(Lottery, TheBetButtonReadsWell) {
  send();
  const auto text = player.findText("Cược vui");
  ASSERT_TRUE(text);
  const Color ink = static_cast<Label*>(text->node)->color();
  for (const float height : {-8.0F, 0.0F, 8.0F}) {
    // The least for text of this size that is easy to read.
    EXPECT_GE(support::contrast(ink, player.colorAt(text->where.center() + Point{-50, height})), 4.5);
  }
}

TEST_F(Lottery, TabsAndDatesAskForWhatIsNotShown) {
  // The request from SetUp is still open, so the tab only warns; the empty request list below
  // proves that nothing was sent.
  player.tap("Miền Nam");
  EXPECT_EQ(takeToast(), Waiting);
  send();
  player.tap("Miền Bắc");
  player.tap(Point{685, 390});
  EXPECT_THAT(server.takeRequests(), IsEmpty());

  player.tap("Miền Nam");
  EXPECT_THAT(server.nextRequest(), AsksFor("", 2));
  // The reply keeps betting open, yet this board of three provinces must not offer the bet button.
  send({.provinces = 3});
  EXPECT_EQ(player.findPicture(picture::AmberPlate)->where.center(), Point(555, 445));
  EXPECT_FALSE(player.sees("Cược vui"));

  player.tap("13/06/2024");
  EXPECT_THAT(server.nextRequest(), AsksFor("13/06/2024", 2));
  // The third date goes back to the server word for word, even when it is no date at all.
  send({.rightDate = "mai"});
  player.tap("mai");
  EXPECT_THAT(server.nextRequest(), AsksFor("mai", 2));
  send({.rightDate = "mai"});
  // The tab is already chosen, but the board shows a picked date, so the tap asks for the region
  // with an empty date again.
  player.tap("Miền Nam");
  EXPECT_THAT(server.nextRequest(), AsksFor("", 2));

  player.back();
  expectLobby();
}

TEST_F(Lottery, ARefusalLeavesTheBoardAndNeverAnUnknownRegion) {
  refuse();
  EXPECT_EQ(takeToast(), "Chưa có");
  player.tap(picture::RefreshButton);
  EXPECT_THAT(server.nextRequest(), AsksFor("", 0));
  // Betting is closed on this board but open in the refusal that follows, so a bet button would
  // reveal that the refusal had been applied.
  send({.betOpen = false});

  player.tap("Miền Trung");
  server.nextRequest();
  refuse();
  EXPECT_TRUE(player.sees("1000"));
  EXPECT_FALSE(player.sees("Cược vui"));
  // Refreshing repeats region 0, whose board still shows, and not the region that was refused.
  player.tap(picture::RefreshButton);
  EXPECT_THAT(server.nextRequest(), AsksFor("", 0));
}

TEST_F(Lottery, SurplusRowsAndADrawWithoutProvincesAreSkipped) {
  // Rows count from 0, so a board of nine rows ends at 1801; 1901 belongs to row 9 and must not
  // appear.
  send({.provinces = 2, .rows = 11});
  EXPECT_TRUE(player.sees("14/06/2024"));
  EXPECT_NEAR(player.findText("1001")->where.center().y, player.findText("Giải ĐB")->where.center().y, 0.1);
  EXPECT_NEAR(player.findText("1001")->where.center().x, player.findText("Tỉnh 1")->where.center().x, 0.1);
  player.drag({400, 90}, {400, 360});
  player.advance(1);
  EXPECT_TRUE(player.sees("1801"));
  EXPECT_FALSE(player.sees("1901"));

  // Two billion rows times no provinces makes 0 cells. The client must ignore the whole reply,
  // dates included, and keep the old board.
  send({.provinces = 0, .rows = 2'000'000'000, .rightDate = "mai"});
  EXPECT_TRUE(player.sees("1801"));
  EXPECT_FALSE(player.sees("mai"));
}

TEST_F(Lottery, ResultsArriveUnderTheHistory) {
  showHistory({});
  EXPECT_TRUE(player.sees("Hiện tại không có dữ liệu."));
  // This answers the request from SetUp while the history covers the board. Going back must show
  // the result without asking again, so the refresh below is the only request.
  send();
  player.back();
  EXPECT_EQ(controller().screenId, ScreenId::LotteryResults);
  EXPECT_TRUE(player.sees("1000"));
  player.tap(picture::RefreshButton);
  EXPECT_THAT(server.takeRequests(), ElementsAre(AsksFor("", 0)));
}

TEST_F(Lottery, ABetIsCheckedAndLotoIsSentInChips) {
  openBetting();
  player.tap("Lô tô");
  EXPECT_TRUE(player.sees("Nhập điểm"));
  balance() = 230'000;
  // One loto point costs 23,000 chips: 10 points take exactly the 230,000 held, and 11 would need
  // 253,000. Empty fields are reported before wrong characters, and 000 counts as no amount. The
  // last two rows are the same bet twice, of which only the first is sent.
  for (const auto& [number, amount, toast] : std::vector<std::array<const char*, 3>>{
           {"", "", "Vui lòng nhập số tham dự."},
           {"x", "", "Vui lòng nhập tiền đặt cược."},
           {"x", "1", "Bạn chỉ được nhập kí tự số."},
           {"7", "-1", "Bạn chỉ được nhập kí tự số."},
           {"7", "000", "Vui lòng nhập tiền đặt cược."},
           {"7", "11", "Tài khoản của bạn không đủ để đặt cược."},
           {"7", "999999999", "Tài khoản của bạn không đủ để đặt cược."},
           {"07", "10", ""},
           {"07", "10", "Vui lòng chờ server xử lý trước khi tiếp tục đặt cược."},
       }) {
    bet(number, amount);
    EXPECT_EQ(takeToast(), toast) << number << ", " << amount;
  }
  EXPECT_THAT(server.takeRequests(),
              ElementsAre(IsRequest(SubCommand::BetLottery, Payload().i64(230'000).i32(1).i32(7))));

  server.sends(SubCommand::BetLottery, Payload().i32(Refused).text("Hết giờ"));
  EXPECT_EQ(takeToast(), "Hết giờ");
  // The refusal ends the wait and the fields keep 07 and 10. For this kind the amount is already
  // in chips, so 10 is sent as it stands.
  player.tap("Đặc biệt");
  player.tap("Cược vui");
  EXPECT_THAT(server.nextRequest(), IsRequest(SubCommand::BetLottery, Payload().i64(10).i32(0).i32(7)));
}

TEST_F(Lottery, DismissingTheAnswerDoesNotBetAgain) {
  openBetting();
  const Point betButton = player.findText("Cược vui")->where.center();
  bet("68", "5000");
  server.nextRequest();
  server.sends(SubCommand::BetLottery, Payload().i32(Accepted).text("Đã nhận").i64(5000));
  EXPECT_TRUE(player.sees("995.000"));
  // The tap that closes the answer lands exactly on the bet button, and must not reach it.
  dismiss("Đã nhận", betButton);
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(Lottery, TheHistoryListsWinsUnlessABetStillWaits) {
  // Result 1 is a win, while 2 and -1 are not. The loto row lists 37 with its two hits, and the
  // row above it has no win to list.
  showHistory({{5, 0, 10'000, 2, 0}, {37, 1, 20, 1, 2}, {8, 9, 1, -1, 0}});
  EXPECT_TRUE(player.sees("05(10.000)") && player.sees("37(20đ)  08(1đ)") && player.sees("Ngày 14/06"));
  EXPECT_THAT(results(), ElementsAre("37(20đ)x2", "Không trúng"));

  // A single result of 0 makes both rows wait, so the win of 05 is held back as well.
  showHistory({{5, 0, 10'000, 1, 1}, {37, 1, 20, 0, 0}});
  EXPECT_THAT(results(), ElementsAre("Đang chờ", "Đang chờ"));

  showHistory({{5, 0, 10'000, 1, 1}});
  EXPECT_THAT(results(), ElementsAre("05(10.000)"));
  server.sends(SubCommand::LotteryHistory, Payload().i32(Refused).text("Bận"));
  EXPECT_EQ(takeToast(), "Bận");
}

/// Stands at noon of one day, which is that day in nearly every time zone.
class FixedClock : public engine::clock::Source {
 public:
  explicit FixedClock(std::chrono::sys_days day) : now_(day + std::chrono::hours(12)) {}

  std::int64_t wallMilliseconds() override { return now_.time_since_epoch().count(); }
  engine::clock::TimePoint steadyNow() override { return {}; }
  void sleepFor(engine::clock::Duration, const std::stop_token&) override {}

 private:
  std::chrono::sys_time<std::chrono::milliseconds> now_;
};

TEST_F(Lottery, TheDateWheelsKeepToRealDays) {
  using namespace std::chrono;
  constexpr int Day = 290;
  constexpr int Month = 400;
  constexpr int Year = 510;
  struct Case {
    year_month_day today;
    std::vector<std::pair<int, int>> turns;  // a wheel, and how many rows forwards
    const char* picked;
  };
  // Day and month go round without carrying: 30/4 plus a day is 1/4, and December plus a month is
  // January of the same year. The year stops at 2015 and at today's year. A day that the new month
  // lacks becomes its last and stays so: 31/1 forwards and back gives 28/1.
  for (const auto& [today, turns, picked] : std::vector<Case>{
           {2017y / 3 / 5, {}, "5/3/2017"},
           {2017y / 1 / 31, {{Month, 1}, {Month, -1}}, "28/1/2017"},
           {2016y / 1 / 31, {{Month, 1}}, "29/2/2016"},
           {2016y / 2 / 29, {{Year, -1}}, "28/2/2015"},
           {2017y / 2 / 10, {{Year, -1}}, "10/2/2016"},
           {2017y / 4 / 30, {{Day, 1}}, "1/4/2017"},
           {2017y / 12 / 1, {{Day, -1}, {Month, 1}}, "31/1/2017"},
           {2017y / 3 / 5, {{Year, 3}}, "5/3/2017"},
           {2016y / 3 / 5, {{Year, -2}, {Year, -2}}, "5/3/2015"},
           {2012y / 2 / 29, {{Year, 1}}, "28/2/2015"},
       }) {
    // Answers the request of the round before, or of SetUp in the first round, so that this round
    // can ask again.
    send();
    engine::clock::setSource(std::make_shared<FixedClock>(today));
    // The clock has just jumped, so the time of the last message is moved along with it.
    controller().lastReceiveTime = Util::systemCurrentMilisecond();
    player.tap("Chọn ngày");
    player.advance(0.3F);
    for (const auto& [wheel, rows] : turns) {
      // A little short of the row, to which the wheel then snaps.
      player.drag({wheel, 121}, {wheel, 121 + 42 * rows});
      player.advance(0.5F);
    }
    player.tap("Đồng ý");
    EXPECT_THAT(server.nextRequest(), AsksFor(picked, 0)) << picked;
  }
}

TEST_F(Lottery, AYearPulledPastItsEndIsStillARealOne) {
  send();
  player.tap("Chọn ngày");
  player.advance(0.3F);
  player.drag({510, 60}, {510, 400});
  // No time passes after the drag, so the date is taken while the wheel is still beyond its end.
  player.tap("Đồng ý");
  const auto request = server.nextRequest();
  EXPECT_THAT(request.fields().text(), testing::EndsWith("/6/2024"));
}

TEST_F(Lottery, TheDatePickerClosesWithoutAsking) {
  send();
  // The third way out taps a tab behind the dialog, which must close the dialog without changing
  // the region.
  for (const Callback& leave :
       std::vector<Callback>{[&] { player.tap("Huỷ bỏ"); }, [&] { player.back(); }, [&] { player.tap("Miền Nam"); }}) {
    player.tap("Chọn ngày");
    player.advance(0.3F);
    leave();
    tick();
    EXPECT_FALSE(player.find<DateDialog>());
    EXPECT_EQ(controller().screenId, ScreenId::LotteryResults);
  }
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

}  // namespace
