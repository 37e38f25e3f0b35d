/*
 * Plays the football betting side game through its list, board, betting dialog, rules and history.
 * The fixture enters the game and takes the first list request, so a test starts with no request
 * left over. Server replies are built by hand, and the tests check the requests sent, the balance
 * and the labels found at fixed places on the board. Many cases turn on replies that arrive late,
 * broken or while another screen is on top.
 */
#include "sidegames/football/BettingDialog.h"
#include "tests/sidegames/SideGameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point BackButton{45, 445};
constexpr Point SendButton{317, 140};
constexpr Point HomeWin{317, 305};
constexpr const char* NoStake = "Đặt cược";

// In the handicap and goals texts the line comes first and the two odds follow, while the European
// text is three odds. Status 1 takes bets, and 0 is a finished match.
struct Match {
  std::string teams;
  int status = 1;
  std::string handicap = "0:1.5|1.95|2.05";
  std::string european = "1.23|4.42|8.67";
  std::string goals = "2.25|1.80|1.90";
};

class Football : public SideGameTest {
 protected:
  void SetUp() override {
    SideGameTest::SetUp();
    controller().mainScreen->goToXSOrFootball(SideGame::Football);
    EXPECT_THAT(server.nextRequest(), IsRequest(SubCommand::ListMatches));
  }

  /// Their ids count from 70.
  void list(const std::vector<Match>& matches) {
    Payload reply;
    reply.i32(std::ssize(matches));
    for (int id = 70; const auto& match : matches) {
      reply.i32(id++).text(match.teams).text("").text("").text(match.handicap).text(match.european);
      reply.text(match.goals).i32(match.status).text("16/06/2024 17:00");
    }
    server.sends(SubCommand::ListMatches, reply);
  }

  // The match under test is first and so has id 70. The second one is there for tests that switch
  // boards.
  void openBoard(Match match = {"Sao Mai vs Phù Sa"}) {
    list({std::move(match), {"Núi Bạc vs Gió Lào"}});
    player.tap("Sao Mai");
    EXPECT_THAT(server.nextRequest(), IsRequest(SubCommand::MatchStakes, Payload().i32(70)));
  }

  void bet(Point option, std::string amount) {
    player.tap(option);
    fill(0, std::move(amount));
    player.tap(SendButton);
  }

  // The amount is the server's word and need not equal the one typed. The board adds this one.
  void accept(int market, int option, int amount) {
    server.sends(SubCommand::BetFootball, Payload().i32(Accepted).text("Đã nhận").i32(market).i32(option).i32(amount));
  }

  /// In the order of the server's list.
  std::vector<std::string> stakes() {
    // Labels are found by their exact position. A missing or doubled label changes the length of
    // the result, so a comparison with seven texts fails.
    std::vector<std::string> texts;
    for (const Point place : {Point{317.5, 267}, Point{470.5, 267}, Point{623.5, 267}, Point{317.5, 153},
                              Point{623.5, 153}, Point{317.5, 39}, Point{623.5, 39}}) {
      for (const auto& text : player.labels()) {
        if (text.node->position() == place) texts.push_back(text.what);
      }
    }
    return texts;
  }

  // Drags downwards and then lets a second pass, so that a request caused by letting go is among
  // those returned.
  std::vector<support::Request> pull(float distance) {
    player.drag({400, 380}, {400, 380 - distance});
    player.advance(1);
    return server.takeRequests();
  }

  void openHistory() {
    player.tap("Lịch sử");
    EXPECT_THAT(server.nextRequest(), IsRequest(SubCommand::FootballHistory, Payload().i32(0)));
  }

  /// Row n has the state n.
  void sendPage(int rows, const std::string& home, Payload reply = Payload().i32(Accepted)) {
    // A caller can pass another head for the reply, such as a refusal, and the rows are still put
    // after it.
    reply.i32(rows);
    for (int row = 0; row < rows; ++row) {
      reply.text(home + " vs Khách").text("").text("").text("2 - 1").text("14/06/2024 20:00").text("1.9").i32(row);
    }
    server.sends(SubCommand::FootballHistory, reply);
  }

  std::vector<support::Request> dragPastEnd() {
    auto* view = player.find<TableView>();
    // Jumping to the end first means the short drag is all movement past the last row.
    view->setOffset(view->maxOffset());
    player.drag({400, 100}, {400, 200});
    player.advance(1);
    return server.takeRequests();
  }
};

TEST_F(Football, AnEmptyListSaysSoButNeverReplacesMatches) {
  constexpr auto Notice = "Hiện tại không có trận đấu nào";
  list({});
  EXPECT_TRUE(player.seesPartOfText(Notice));
  player.screenshot("football-no-matches");

  // Names are split at " vs ": a third name is dropped, an empty second one is allowed, and a text
  // without the separator makes no row.
  list({{"Một vs Hai vs Ba"}, {"Bốn vs "}, {"Năm"}});
  list({});
  EXPECT_FALSE(player.seesPartOfText(Notice));
  EXPECT_TRUE(player.sees("Một") && player.sees("Hai") && player.sees("Bốn"));
  EXPECT_FALSE(player.seesPartOfText("Ba") || player.sees("Năm"));

  player.back();
  expectLobby();
}

TEST_F(Football, ALongPullReloadsOnceTheFirstListHasCome) {
  // Before the first list even a long pull asks for nothing. After it, 170 is too short and 260 is
  // enough, and a reload without an answer does not block the next.
  EXPECT_THAT(pull(260), IsEmpty());
  list({{"Sao Mai vs Phù Sa"}});
  EXPECT_THAT(pull(170), IsEmpty());
  EXPECT_THAT(pull(260), ElementsAre(IsRequest(SubCommand::ListMatches)));
  EXPECT_THAT(pull(260), ElementsAre(IsRequest(SubCommand::ListMatches)));
}

TEST_F(Football, EachOptionSendsItsCodesAndShowsItsOwnOddsAndStake) {
  openBoard();
  EXPECT_TRUE(player.sees("0:1 1/2") && player.sees("2 1/4"));

  struct Option {
    Point place;
    int market;
    int option;
    const char* odds;
  };
  // Each bet gets its own amount, 501 to 507, so a stake shown at the wrong option would be
  // noticed. Their mean is 504, which gives the total of 7 * 504 taken from the balance.
  int amount = 500;
  for (const auto& [place, market, option, odds] :
       {Option{HomeWin, 1, 0, "1.23"}, Option{{470, 260}, 1, 1, "4.42"}, Option{{690, 305}, 1, 2, "8.67"},
        Option{{317, 191}, 0, 0, "1.95"}, Option{{623, 153}, 0, 1, "2.05"}, Option{{317, 39}, 2, 0, "1.80"},
        Option{{623, 77}, 2, 1, "1.90"}}) {
    SCOPED_TRACE(odds);
    bet(place, std::to_string(++amount));
    // The board shows the same odds, so the parent is checked to be sure that the text found is
    // the dialog's.
    EXPECT_EQ(player.findText(odds)->node->parent(), player.find<BettingDialog>());
    EXPECT_THAT(server.nextRequest(),
                IsRequest(SubCommand::BetFootball,
                          Payload().i32(70).i32(market).i32(option).i32(amount).text("Sao Mai vs Phù Sa")));
    accept(market, option, amount);
    EXPECT_FALSE(player.find<BettingDialog>());
    dismiss("Đã nhận");
  }
  EXPECT_THAT(stakes(), ElementsAre("501", "502", "503", "504", "505", "506", "507"));
  EXPECT_EQ(balance(), 1'000'000 - 7 * 504);
}

TEST_F(Football, TheOddsStandOutOnTheirPlates) {
  openBoard();
  for (const char* odds : {"1.23", "4.42", "8.67", "1.95", "2.05", "1.80", "1.90"}) {
    SCOPED_TRACE(odds);
    const auto text = player.findText(odds);
    ASSERT_TRUE(text);
    const Color ink = static_cast<Label*>(text->node)->color();
    for (const float height : {-8.0F, 0.0F, 8.0F}) {
      // The plate is sampled 48 to the left of the text's centre, clear of the digits, and at
      // three heights in case its colour varies.
      const Color plate = player.colorAt(text->where.center() + Point{-48, height});
      // The least for large bold text that is easy to read.
      EXPECT_GE(support::contrast(ink, plate), 3.0);
    }
  }
}

TEST_F(Football, StakesAddUpBeyond32BitsAndALaterListReplacesThem) {
  openBoard();
  // Negative, unreadable and zero stakes count as none, and the eighth entry has no option to go
  // to.
  server.sends(SubCommand::MatchStakes, Payload().text("2000000000|500|-5|x|7|0|0|9"));
  bet(HomeWin, "500");
  // 2,000,000,000 + 999,999,999 is above 2,147,483,647, the most a signed 32-bit number holds.
  accept(1, 0, 999'999'999);
  EXPECT_THAT(stakes(), ElementsAre("2.999.999.999", "500", NoStake, NoStake, "7", NoStake, NoStake));

  // Options that the shorter list leaves out are cleared, so the earlier 7 disappears.
  server.sends(SubCommand::MatchStakes, Payload().text("0|800"));
  EXPECT_THAT(stakes(), ElementsAre(NoStake, "800", NoStake, NoStake, NoStake, NoStake, NoStake));
}

TEST_F(Football, AnAmountIsCheckedBeforeItIsSent) {
  openBoard();
  player.tap(HomeWin);
  struct Case {
    int balance;
    const char* amount;
    const char* toast;
  };
  // The order of the checks matters: 400 with a balance of 300 is also under the minimum, but the
  // balance is named first. "0500" counts as 500 and may use up the whole balance. It is sent, so
  // the last row has to wait for its answer.
  for (const auto& [chips, amount, toast] : {
           Case{1000, "", "Vui lòng nhập số tiền đặt cược."},
           Case{1000, "1.000", "Bạn chỉ được phép nhập kí tự số."},
           Case{1000, "1001", "Tài khoản của bạn không đủ để đặt cược."},
           Case{300, "400", "Tài khoản của bạn không đủ để đặt cược."},
           Case{1000, "499", "Bạn phải đặt cược ít nhất 500 Chip."},
           Case{500, "0500", ""},
           Case{500, "500", "Vui lòng chờ server xử lý trước khi tiếp tục đặt cược."},
       }) {
    balance() = chips;
    fill(0, amount);
    player.tap(SendButton);
    EXPECT_EQ(takeToast(), toast) << amount;
  }
  EXPECT_EQ(server.takeRequests().size(), 1);

  // A refusal ends the waiting and keeps the dialog and its amount, so the same bet can be sent
  // again.
  server.sends(SubCommand::BetFootball, Payload().i32(Refused).text("Đã khoá"));
  EXPECT_EQ(takeToast(), "Đã khoá");
  player.tap(SendButton);
  EXPECT_THAT(server.nextRequest(), IsRequest(SubCommand::BetFootball));

  accept(2, 2, 500);
  EXPECT_TRUE(player.find<BettingDialog>()) << "there is no such option";
}

TEST_F(Football, AClosedMatchWithBrokenOddsShowsAndTakesNoBet) {
  // The numbers are one too large for a double, an empty text and a NaN. The lines fall back to 0,
  // and the match is still listed and opened.
  openBoard({"Sao Mai vs Phù Sa", 0, "1e999", "", "nan|2"});
  EXPECT_TRUE(player.sees("0:0") && player.sees("0"));
  player.tap(HomeWin);
  EXPECT_TRUE(player.waitsFor("Trận đấu đã kết thúc."));
  EXPECT_FALSE(player.find<BettingDialog>());
}

TEST_F(Football, AnAnswerForAnotherMatchOnlyMovesTheBalance) {
  openBoard();
  bet(HomeWin, "600");
  // Closing the dialog does not call the bet back. Its answer arrives when the other match is
  // open, where the stake must not appear, although the 600 chips are still taken off.
  player.tap("Huỷ bỏ");
  tick();
  player.tap(BackButton);
  player.tap("Núi Bạc");
  accept(1, 0, 600);
  EXPECT_THAT(stakes(), testing::Each(NoStake));
  EXPECT_EQ(balance(), 999'400);
}

TEST_F(Football, RepliesReachTheScreensUnderTheRules) {
  openBoard();
  bet(HomeWin, "600");
  player.back();
  tick();
  player.tap(picture::HelpButton);
  EXPECT_EQ(controller().screenId, ScreenId::FootballRules);
  server.takeRequests();

  // All three replies come while the rules cover the board and the list. They must take effect
  // underneath: the stake becomes 500 + 600 = 1,100, and the list is the new one on return,
  // without asking again.
  server.sends(SubCommand::MatchStakes, Payload().text("500"));
  list({{"Tre Xanh vs Sếu Đỏ"}});
  accept(1, 0, 600);
  // The dialog is closed by a tap exactly over the Back button. If the tap went through, the rules
  // would close as well.
  dismiss("Đã nhận", BackButton);
  EXPECT_TRUE(player.sees("Luật chơi")) << "the tap was the dialog's";

  player.back();
  EXPECT_EQ(controller().screenId, ScreenId::FootballBetting);
  EXPECT_TRUE(player.sees("Sao Mai"));
  EXPECT_EQ(stakes().at(0), "1.100");
  player.back();
  EXPECT_EQ(controller().screenId, ScreenId::FootballList);
  EXPECT_TRUE(player.sees("Tre Xanh"));
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(Football, TheRulesReadFromTheTopDownToTheirLastPoint) {
  openBoard();
  player.tap(picture::HelpButton);
  const auto labels = player.all<Label>();
  const auto rules = std::ranges::find_if(labels, [](const Label* text) { return text->text().starts_with("Tỷ lệ"); });
  ASSERT_NE(rules, labels.end());
  EXPECT_NEAR((*rules)->canvasBounds().top(), 400, 1);

  // Eight drags of 350 are meant to go beyond the end, where the text must stop with its lower
  // edge at 20.
  for (int drag = 0; drag < 8; ++drag) player.drag({400, 40}, {400, 390});
  player.advance(1);
  EXPECT_NEAR((*rules)->canvasBounds().y, 20, 1);
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(Football, TheHistoryPagesUntilAPageIsShort) {
  const auto asksFor = [](int page) {
    return ElementsAre(IsRequest(SubCommand::FootballHistory, Payload().i32(page)));
  };
  openHistory();
  // A page of 20 rows is full, so another may follow. The next page is asked for only by dragging
  // past the end, not by pulling at the top.
  sendPage(20, "Đầu");
  EXPECT_TRUE(player.sees("Đang chờ") && player.sees("Thắng") && player.sees("Hoà"));
  EXPECT_THAT(pull(100), IsEmpty());
  EXPECT_THAT(dragPastEnd(), asksFor(1));
  EXPECT_THAT(dragPastEnd(), IsEmpty()) << "one request at a time";

  // A refused later page gives no toast, and the same page can be asked for again.
  server.sends(SubCommand::FootballHistory, Payload().i32(Refused).text("Bận"));
  EXPECT_EQ(takeToast(), "");
  EXPECT_THAT(dragPastEnd(), asksFor(1));
  // A refusal that still carries a full page of rows counts as that page, so the next request is
  // for page 2.
  sendPage(20, "Giữa", Payload().i32(Refused).text("Bận"));
  EXPECT_THAT(dragPastEnd(), asksFor(2));

  // With 19 rows the page is short, which marks the end of the history.
  sendPage(19, "Cuối");
  EXPECT_THAT(dragPastEnd(), IsEmpty());
  EXPECT_TRUE(player.sees("Cuối"));
  EXPECT_FALSE(player.sees("Giữa"));
}

TEST_F(Football, AHistoryWithoutAFirstPageSaysWhy) {
  openHistory();
  // Unlike on later pages, a refusal here is told to the player, who would otherwise face an empty
  // screen without a reason. An accepted page with no rows has its own message.
  server.sends(SubCommand::FootballHistory, Payload().i32(Refused).text("Bận"));
  EXPECT_EQ(takeToast(), "Bận");
  sendPage(0, "");
  EXPECT_EQ(takeToast(), "Bạn chưa tham gia cá cược.");
}

}  // namespace
