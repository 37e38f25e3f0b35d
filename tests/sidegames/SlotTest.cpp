/*
 * Plays the slot machine through its buttons and checks what it reports, shows and sounds. A spin
 * draws its symbols at the tap, turns the reels for a few seconds and then reports the stake and
 * the win. Only the server's answer moves the balance, and the next spin has to wait for it, so
 * tests call settle between spins. The win is worked out a second time by plainWin, from the
 * pictures on the screen, and compared with the one reported.
 */
#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/ParticleBurst.h"
#include "engine/Random.h"
#include "sidegames/slot/CircleLayer.h"
#include "sidegames/slot/HelpSlotDialog.h"
#include "sidegames/slot/LineDialog.h"
#include "sidegames/slot/SlotMachine.h"
#include "tests/sidegames/SideGameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point LinesKey{135, 34};
constexpr Point BetKey{291, 34};

/// Every entry differs, so that a wrong symbol or run gives a wrong win. Two runs pay nothing.
constexpr slot::PayTable PayTable{{{0, 11, 41, 151},
                                   {-3, 17, 53, 211},
                                   {4, 23, 79, 307},
                                   {5, 29, 101, 401},
                                   {6, 31, 149, 503},
                                   {7, 43, 179, 809},
                                   {8, 59, 227, 1009}}};

class Slot : public SideGameTest {
 protected:
  void SetUp() override {
    SideGameTest::SetUp();
    controller().slotPayTable = PayTable;
    player.tap(picture::SlotEntry);
  }
  void TearDown() override {
    // The random source belongs to the engine and not to the test, so one left in place, as
    // secondReel does, would script the draws of later tests.
    engine::setRandomSource(nullptr);
    SideGameTest::TearDown();
  }

  /// Spins until the report has been sent.
  support::Request spin() {
    player.tap("Quay");
    player.advance(4);
    return server.nextRequest();
  }

  /// The same with scripted draws: reel 0, reel 1, the luck, and the other reels.
  support::Request spinTo(std::deque<int> draws) {
    // The source holds the queue by reference and takes from its front without a check, so the
    // caller must supply as many draws as the spin makes.
    engine::setRandomSource([&](int, int) {
      const int draw = draws.front();
      draws.pop_front();
      return draw;
    });
    player.tap("Quay");
    // All draws are made during the tap. Removing the source before time passes keeps later users
    // of random numbers away from the empty queue.
    engine::setRandomSource(nullptr);
    player.advance(4);
    return server.nextRequest();
  }

  // The balance changes by these two amounts, whatever stake was reported, so a test can settle a
  // spin at any price.
  void settle(std::int64_t debit, std::int64_t credit) {
    server.sends(SubCommand::SlotMachine, Payload().i32(Accepted).i64(debit).i64(credit));
    tick();
  }

  void typeBet(std::string text) {
    player.tap(BetKey);
    fill(0, std::move(text));
    player.pressEnter();
  }

  // Row n chooses n lines: row 3 lies at y = 282 - 120 = 162. The pause lets the picker open
  // before the tap.
  void chooseLines(int row) {
    player.tap(LinesKey);
    player.advance(0.3F);
    player.tap(Point{135, 282 - 40 * row});
    tick(2);
  }

  /// The readout of the bar at this x.
  std::string readout(float x) {
    for (const auto& text : player.labels()) {
      // All readouts share the height 24 and differ only in x: 135 is the number of lines, 291 the
      // bet, 466 the whole stake and 586 the win.
      if (text.node->position() == Point{x, 24}) return text.what;
    }
    return "";
  }

  /// The pay lines and cell frames that show.
  std::size_t marks() { return player.all<Drawing>().size(); }

  /// The symbols that the player sees, by reel and by row from the top.
  std::array<std::array<int, 3>, 5> symbolsInView() {
    std::array<std::array<int, 3>, 5> symbols{};
    int seen = 0;
    for (const auto& shown : player.pictures()) {
      const auto symbol = std::ranges::find(slot::SymbolPictures, shown.what, &Picture::name);
      if (symbol == slot::SymbolPictures.end()) continue;
      const Point middle = shown.where.center();
      // A symbol centred at (400, 221) falls in reel 300 / 120 = 2 and row 124 / 83 = 1, the
      // middle one. Anything outside the five by three cells throws.
      symbols.at(static_cast<int>((middle.x - 100) / 120)).at(static_cast<int>((345 - middle.y) / 83)) =
          static_cast<int>(symbol - slot::SymbolPictures.begin());
      ++seen;
    }
    // Cells that were not found stay 0, which is also a valid symbol, so the count is what reveals
    // a gap.
    EXPECT_EQ(seen, 15);
    return symbols;
  }
};

/// What the first `lines` lines pay for one chip each. A line is spelt Top, Middle and Bottom.
std::int64_t plainWin(const std::array<std::array<int, 3>, 5>& symbols, int lines) {
  constexpr std::array Lines{"MMMMM", "TTTTT", "BBBBB", "TMMBB", "BMTTT", "MTTMM", "MBBMM", "TBMTT",
                             "BTTBB", "TMBMT", "BMMMB", "MTMTM", "MBBBM", "TBBBB", "BTTTT"};
  std::int64_t win = 0;
  for (int line = 0; line < lines; ++line) {
    std::string seen;
    for (int reel = 0; reel < 5; ++reel) {
      seen += std::to_string(symbols[reel][std::string_view("TMB").find(Lines[line][reel])]);
    }
    // Only a run from the first reel counts. For 11132 the first other digit is at 3, so the run
    // is 3 and pays PayTable[1][1] = 17. Five alike find no other digit, and the minimum turns
    // that into 5.
    const auto run = std::min(seen.find_first_not_of(seen[0]), seen.size());
    // The table starts at runs of two, hence the - 2. A negative entry such as -3 adds nothing
    // instead of lowering the win.
    if (run >= 2) win += std::max(0, PayTable[seen[0] - '0'][run - 2]);
  }
  return win;
}

TEST_F(Slot, TheReportedWinIsWhatTheSymbolsInViewPay) {
  controller().slotWinRate = 90;
  player.tap(picture::SlotPlusButton);
  int lines = 15;
  int wins = 0;
  for (int turn = 0; turn < 200; ++turn) {
    // The first 150 spins play all 15 lines; from then on every tenth spin changes the choice,
    // from 1 line at spin 150 to 5 at spin 190.
    if (turn >= 150 && turn % 10 == 0) chooseLines(lines = (turn - 140) / 10);
    const auto report = spin();
    const auto win = 1000 * plainWin(symbolsInView(), lines);
    ASSERT_THAT(report, IsRequest(SubCommand::SlotMachine, Payload().i64(1000 * lines).i64(win))) << "spin " << turn;
    wins += win > 0 ? 1 : 0;
    // The answer frees the next spin and debits nothing, so the chips last for all 200.
    settle(0, 1);
  }
  // Without enough wins, the comparison above could pass on zeros alone.
  EXPECT_GT(wins, 30);
}

TEST_F(Slot, TheWinRateSteersOnlySpinsWithAStake) {
  controller().slotWinRate = -1;
  player.tap(picture::SlotPlusButton);
  for (int turn = 0; turn < 20; ++turn) {
    spin();
    const auto symbols = symbolsInView();
    // When the first two reels share no symbol, no line can start with a run of two, so nothing
    // can win.
    EXPECT_EQ(std::ranges::find_first_of(symbols[0], symbols[1]), symbols[0].end()) << "spin " << turn;
    settle(0, 1);
  }

  // The luck is recognised by its lowest value of 0. The reels get 30, 31 and so on, so an
  // untouched second reel returns 31.
  const auto secondReel = [](slot::Stake stake, int luck) {
    engine::setRandomSource([=, draw = 0](int lowest, int) mutable { return lowest == 0 ? luck : 30 + draw++; });
    return slot::drawSteps(stake, 60)[1];
  };
  // At a rate of 60, a luck of 60 leaves the draw alone, while 61 and 62 move it to 38 and 23.
  // With a bet of 0 even a luck of 100 changes nothing.
  EXPECT_EQ(secondReel({15, 1}, 60), 31);
  EXPECT_EQ(secondReel({15, 1}, 61), 38);
  EXPECT_EQ(secondReel({15, 1}, 62), 23);
  EXPECT_EQ(secondReel({15, 0}, 100), 31);
}

TEST_F(Slot, AWinIsCelebratedAndItsLinesBlinkTogetherAndThenAlone) {
  // Two lines at 1000 chips cost 2000. Five bells pay 503 and two diamonds 7, so the win is 1000 *
  // 510.
  chooseLines(2);
  player.tap(picture::SlotPlusButton);
  // The middle row shows five bells, and the top row two diamonds.
  EXPECT_THAT(spinTo({29, 26, 0, 30, 28, 31}), IsRequest(SubCommand::SlotMachine, Payload().i64(2000).i64(510'000)));
  EXPECT_TRUE(player.heard(sound::SlotStop));
  EXPECT_EQ(balance(), 1'000'000) << "only the server moves chips";

  settle(2000, 510'000);
  // 1,000,000 - 2000 + 510,000 = 1,508,000.
  EXPECT_TRUE(player.sees("1.508.000"));
  EXPECT_EQ(readout(586), "510.000");
  EXPECT_TRUE(player.find<engine::ParticleBurst>());
  player.screenshot("slot-win");

  std::vector<std::size_t> lit;
  for (int blink = 0; blink < 7; ++blink) {
    lit.push_back(marks());
    if (blink == 2) player.screenshot("slot-winning-line");
    player.advance(0.7F);
    EXPECT_EQ(marks(), 0);
    player.advance(0.5F);
  }
  // Both lines blink twice together, then each blinks twice alone with a frame on every cell of
  // its run, five and then two, and then both return.
  EXPECT_THAT(lit, ElementsAre(2, 2, 1 + 5, 1 + 5, 1 + 2, 1 + 2, 2));

  player.tap("Quay");
  player.advance(1);
  EXPECT_EQ(marks(), 0);
}

TEST_F(Slot, ALossAndARefusalAreTold) {
  spin();
  settle(5000, 0);
  EXPECT_EQ(takeToast(), "Bạn bị trừ 5.000 chip vào tài khoản.");
  EXPECT_FALSE(player.find<engine::ParticleBurst>());

  spin();
  // An answer that moves no chips is not a loss: it brings no toast and still celebrates.
  settle(0, 0);
  EXPECT_EQ(takeToast(), "");
  EXPECT_TRUE(player.find<engine::ParticleBurst>());

  spin();
  settle(0, 700);
  spin();
  server.sends(SubCommand::SlotMachine, Payload().i32(Refused).text("Máy đang bảo trì"));
  EXPECT_EQ(takeToast(), "Máy đang bảo trì");
  // The 700 credited before must no longer show as a win, and the refusal leaves the balance at
  // 1,000,000 - 5000 + 700.
  EXPECT_EQ(readout(586), "0");
  EXPECT_EQ(balance(), 995'700);
}

TEST_F(Slot, ASpinNeedsTheWholeStakeAndTheLastOnesAnswer) {
  player.tap(picture::SlotPlusButton);
  // One chip less than 15 lines at 1000 each.
  balance() = 14'999;
  player.tap("Quay");
  EXPECT_EQ(takeToast(), "Tài khoản của bạn không đủ để thực hiện chức năng này.");

  balance() = 15'000;
  EXPECT_THAT(spin(), IsRequest(SubCommand::SlotMachine));
  tick();
  player.tap("Quay");
  EXPECT_EQ(takeToast(), "Vui lòng chờ server cập nhật kết quả.");

  // Leaving is allowed once the reels have stopped. The late answer still counts in the lobby:
  // 15,000 - 15,000 + 4000.
  player.back();
  expectLobby();
  settle(15'000, 4000);
  EXPECT_TRUE(player.sees("4.000"));
}

TEST_F(Slot, NothingChangesTheStakeOrLeavesWhileTheReelsTurn) {
  player.tap(picture::SlotPlusButton);
  player.tap("Quay");
  EXPECT_TRUE(player.heard(sound::SlotSpin));
  for (int attempt = 0; attempt < 3; ++attempt) {
    player.tap(picture::SlotPlusButton);
    player.back();
    player.advance(0.5F);
  }
  settle(0, 9000);
  player.advance(2);

  const auto report = server.nextRequest();
  EXPECT_EQ(report.fields().i64(), 15'000);
  EXPECT_EQ(readout(586), "0") << "an answer before the report is not this spin's";
  EXPECT_EQ(controller().screenId, ScreenId::SlotMachine);
}

TEST_F(Slot, TheReelsSoundUntilTheyStop) {
  player.takeSounds();
  player.tap("Quay");
  EXPECT_TRUE(player.heard(sound::SlotSpin));
  player.advance(3.5F);
  EXPECT_FALSE(player.heard(sound::SlotStop)) << "the reels still turn";
  player.advance(1);
  EXPECT_TRUE(player.heard(sound::SlotStop));
}

TEST_F(Slot, ALogOutInMidSpinLeavesNoScreenDisabled) {
  player.tap("Quay");
  // The time that follows outlasts the reels, so a spin that lived on would send its report or
  // leave the modal flag set.
  controller().onDisConnectByUser();
  player.advance(5);
  EXPECT_FALSE(controller().isSideModal);
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(Slot, TheBetIsTypedOrSteppedAndNeverNegative) {
  typeBet("500");
  EXPECT_EQ(readout(466), "7.500");
  EXPECT_THAT(player.all<EditText>(), IsEmpty());
  // A step down from 500 stops at 0.
  player.tap(picture::SlotMinusButton);
  EXPECT_EQ(readout(291), "0");

  typeBet("999999999");
  EXPECT_EQ(readout(291), "99.999.999");
  player.screenshot("slot-largest-bet");
  typeBet("12a");
  EXPECT_EQ(takeToast(), "Bạn chỉ được phép nhập kí tự số.");
  // The rejected text leaves the bet as it was: 99,999,999 * 15 = 1,499,999,985, which still fits
  // in 32 signed bits.
  EXPECT_EQ(readout(466), "1.499.999.985");
  typeBet("");
  EXPECT_EQ(readout(466), "0");
}

TEST_F(Slot, EachLineIsNumberedWhereItLeavesTheReels) {
  // Lines 1 to 9 are numbered on the left, 10 to 15 on the right.
  constexpr std::array Heights{221, 304, 138, 328, 114, 245, 197, 280, 162, 316, 126, 233, 209, 150, 292};
  for (int line = 0; line < std::ssize(Heights); ++line) {
    SCOPED_TRACE(line + 1);
    const float x = line < 9 ? 81 : 714;
    const auto labels = player.labels();
    // The text alone is not enough, since 15 is also shown in the readout of lines; the x tells
    // them apart.
    const auto tile = std::ranges::find_if(labels, [&](const support::Sighting& text) {
      return text.what == std::to_string(line + 1) && std::abs(text.where.center().x - x) < 1;
    });
    ASSERT_NE(tile, labels.end());
    EXPECT_NEAR(tile->where.center().y, Heights[line], 1);
  }
}

TEST_F(Slot, TheLinePickerTakesOneChoice) {
  player.tap(picture::SlotPlusButton);
  player.tap(LinesKey);
  player.advance(0.3F);
  player.back();
  tick();
  EXPECT_EQ(readout(135), "15");
  EXPECT_EQ(marks(), 0);

  player.tap(LinesKey);
  player.advance(0.3F);
  player.takeSounds();
  player.tap(Point{135, 162});
  EXPECT_TRUE(player.heard(sound::Click));
  // This row would choose one line, but the picker already has its answer of three and ignores a
  // second tap while it closes.
  player.tap(Point{135, 242});
  tick(2);
  EXPECT_FALSE(player.find<LineDialog>());
  EXPECT_EQ(readout(135), "3");
  EXPECT_EQ(readout(466), "3.000");
  EXPECT_EQ(marks(), 3);
}

TEST_F(Slot, ThePaytableSkipsEmptyRunsAndClosesUp) {
  player.tap(picture::SlotHelpButton);
  EXPECT_TRUE(player.sees("x1009"));
  EXPECT_TRUE(player.sees("x-3"));
  EXPECT_FALSE(player.sees("x0"));
  const float before = player.findText("x401")->where.y;
  player.tap("Đóng");
  tick();

  // Three symbols now have two empty runs each. Their blocks shrink by two text lines, so x401,
  // the longest run of symbol 3, moves up by that much.
  for (const int symbol : {4, 5, 6}) controller().slotPayTable[symbol] = {0, 0, 1, 2};
  player.tap(picture::SlotHelpButton);
  EXPECT_NEAR(player.findText("x401")->where.y - before, 2 * 0.9F * font::bold(24).lineHeight(), 0.1F);
  player.back();
  EXPECT_FALSE(player.find<HelpSlotDialog>());
  EXPECT_TRUE(player.find<SlotMachine>());
}

}  // namespace
