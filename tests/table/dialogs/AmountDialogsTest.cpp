/*
 * Opens the raise dialog and the table's bet dialog as a player would see them and works them by
 * drags, button presses and typing. The raise dialog reports through a callback that collects
 * amounts, while the bet dialog is judged by the request it sends. Both disable the table while
 * open, so many tests end by checking that the table is live again. Screen points are fixed, and
 * the drags depend on them.
 */
#include "Base/GenericDialogs.h"
#include "table/dialogs/ToDialog.h"
#include "tests/table/dialogs/TableDialogTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RaiseDialog : public TableDialogTest {
 protected:
  void SetUp() override {
    TableDialogTest::SetUp();
    joinTable();
  }

  void open(std::int64_t maximum, int minimum) {
    table().openDialog(make<ToDialog>(maximum, minimum, [this](std::int64_t amount) { amounts.push_back(amount); }));
    player.frame();
  }

  // Share 0 is the bottom of the track at y = 171 and share 1 its top at 399; a larger share lies
  // beyond the end.
  static Point onSlider(float share) { return {732, 171 + 228 * share}; }

  std::vector<std::int64_t> amounts;
};

TEST_F(RaiseDialog, OkHandsOverWhatTheFieldShows) {
  open(10'000, 500);
  player.tap("Đồng ý");
  EXPECT_TRUE(player.heard(sound::Click));

  open(10'000, 0);
  player.tap("Đồng ý");

  open(10'000, 500);
  // With a minimum of 500 the steps go 1000, 1500, 2500, and one minus returns to 1500.
  for (int press = 0; press < 3; ++press) player.tap(picture::PlusButton);
  player.tap(picture::MinusButton);
  player.advance(1);
  player.screenshot("table-raise");
  player.tap("Đồng ý");

  open(10'000, 0);
  player.tap(Point{700, 77});
  // The dot is dropped, which leaves 5'000'000'000. That amount needs more than 32 bits and is not
  // held to the maximum of 10'000.
  player.type("5.000000000");
  player.screenshot("table-raise-typing");
  player.pressEnter();
  player.tap("Đồng ý");

  EXPECT_THAT(amounts, ElementsAre(500, 0, 1500, 5'000'000'000));
  EXPECT_TRUE(tableIsLive());
}

TEST_F(RaiseDialog, ADraggedThumbComesToRestOnItsRung) {
  open(10'000, 500);
  player.press(onSlider(0));
  player.moveTo(onSlider(0.3F));
  player.advance(0.5F);
  const auto* slider = player.find<engine::Slider>();
  // While the thumb is held, it follows the finger to 0.3 * 10'000 = 3000, though the amount is
  // already the rung 1000.
  EXPECT_NEAR(slider->value(), 3000, 1);
  EXPECT_EQ(std::ranges::count(player.texts(), "1000"), 2);
  player.screenshot("table-raise-dragging");

  player.release();
  player.advance(0.2F);
  // Once released, the thumb slides to the resting place of that rung. Its position of 2300 is not
  // the amount; OK still hands over 1000.
  EXPECT_EQ(slider->value(), 2300);
  EXPECT_EQ(std::ranges::count(player.texts(), "1000"), 1);
  player.tap("Đồng ý");
  EXPECT_THAT(amounts, ElementsAre(1000));
}

TEST_F(RaiseDialog, TheTopOfTheSliderIsExactlyTheMaximum) {
  // The first maximum is one that a float can't hold exactly, yet all its digits must come back.
  // Zero and a negative maximum both give 0, and the largest 64-bit number is held to twelve
  // nines.
  const std::int64_t maxima[] = {3'000'000'001, 0, -5, std::numeric_limits<std::int64_t>::max()};
  for (const std::int64_t maximum : maxima) {
    open(maximum, 500);
    player.drag(onSlider(0), onSlider(1.05F));
    player.advance(0.2F);
    player.tap("Đồng ý");
  }
  EXPECT_THAT(amounts, ElementsAre(3'000'000'001, 0, 0, 999'999'999'999));
}

TEST_F(RaiseDialog, CancelBackAndATapOutsideGiveNoAmount) {
  open(10'000, 500);
  player.tap("Huỷ");
  EXPECT_TRUE(tableIsLive());
  open(10'000, 500);
  player.back();
  EXPECT_TRUE(tableIsLive());
  open(10'000, 500);
  player.tap(Outside);
  EXPECT_TRUE(tableIsLive());
  EXPECT_THAT(amounts, IsEmpty());
}

TEST_F(RaiseDialog, AQuestionThatOkOpensKeepsTheTableDisabled) {
  const auto question = make<YesNoDialog>("Tố tất cả?", "Có", "Không", nullptr);
  // The callback opens the next dialog while this one is closing. That closing must neither enable
  // the table nor replace the question as the current screen.
  table().openDialog(make<ToDialog>(10'000, 500, [&](std::int64_t) { table().openDialog(question); }));
  player.tap("Đồng ý");
  tick();

  EXPECT_EQ(controller().current.get(), question.get());
  EXPECT_TRUE(table().controlDisabled);
  player.tap("Không");
  EXPECT_TRUE(tableIsLive());
}

class TableBetDialog : public TableDialogTest {
 protected:
  void sitWith(std::int64_t money, int minBet = 100) {
    joinTable(GameId::TienLenMienNam, {.players = {{"me", 0, money}, {"an", 1}}, .minBet = minBet});
  }

  void open() {
    tick();
    player.tap(picture::TableMenuButton);
    // Gives the menu time to open before its entry is tapped; the dialog gets the same below.
    player.advance(0.4F);
    player.tap("Đặt cược");
    player.advance(0.4F);
  }

  void enter(std::string_view digits) {
    player.tap(Point{400, 309});
    player.type(digits);
    // Enter ends the typing first, then OK confirms the amount.
    player.pressEnter();
    player.tap("Đồng ý");
  }

  static auto setsBetTo(int amount) { return IsRequest(Command::SetTableMoney, Payload().i32(amount)); }
};

TEST_F(TableBetDialog, ADragAndStepsChooseTheBet) {
  sitWith(30'000'000);
  open();
  player.drag({216, 250}, {410, 250});
  EXPECT_TRUE(player.sees("200000"));
  player.tap(picture::PlusButton);
  player.tap(picture::PlusButton);
  // At this balance a step is 50'000: from 200'000 up twice and down once ends at 250'000.
  player.tap(picture::MinusButton);
  player.advance(1);
  player.screenshot("table-bet");
  player.tap("Đồng ý");

  EXPECT_THAT(server.nextRequest(), setsBetTo(250'000));
  EXPECT_TRUE(tableIsLive());
}

TEST_F(TableBetDialog, ABetUnderTheMinimumIsRefused) {
  sitWith(100'000);
  open();
  enter("99");
  tick();
  EXPECT_TRUE(player.sees("Số tiền thấp nhất cho phép cược là 100"));
  // The refusal takes the dialog's place, so the table stays disabled until it is closed too.
  EXPECT_TRUE(table().controlDisabled);
  player.screenshot("table-bet-too-low");
  player.tap("Đóng");
  EXPECT_TRUE(tableIsLive());
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(TableBetDialog, APoorMasterCanStillStepAndType) {
  sitWith(10, 1000);
  open();
  player.drag({216, 250}, {500, 250});
  player.tap(picture::PlusButton);
  player.tap(picture::MinusButton);
  // A balance of 10 leaves the slider no range, so neither the drag nor the buttons can move the
  // bet off 0. Typing is not bound by this, as the second half shows.
  EXPECT_EQ(player.find<AmountDialog>()->getValue(), 0);
  player.back();

  open();
  enter("1000");
  EXPECT_THAT(server.nextRequest(), setsBetTo(1000));
}

TEST_F(TableBetDialog, AHugeBetSaturates) {
  sitWith(100'000);
  open();
  enter("9999999999");
  // The amount travels as 32 bits. Cut down to them, 9'999'999'999 would turn into 1'410'065'407,
  // so it has to stop at the largest value instead.
  EXPECT_THAT(server.nextRequest(), setsBetTo(std::numeric_limits<std::int32_t>::max()));
}

TEST_F(TableBetDialog, NoBetIsSetAfterAKick) {
  sitWith(100'000);
  open();
  player.tap(picture::PlusButton);
  kick();
  player.tap("Đóng");
  // The controls are still worked after the kick has been acknowledged, and OK must then close up
  // without a request.
  player.tap(picture::PlusButton);
  player.tap("Đồng ý");
  EXPECT_TRUE(tableIsLive());
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

}  // namespace
