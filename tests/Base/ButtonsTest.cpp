/*
 * Exercises which button gets a touch, how a press looks, when it is called off and what its
 * callback may do. The fixture gives each test a button manager on the toolkit's screen. Button
 * callbacks record their names in events, and takeEvents returns the names and empties the list,
 * so one test can check several rounds.
 */
#include "controller/FrameLists.h"
#include "tests/Base/ToolkitTest.h"

namespace {

class Buttons : public ToolkitTest {
 protected:
  // The two points lie 300 units apart across, well beyond the reach of a button 100 units wide.
  static constexpr Point Place{400, 240};
  static constexpr Point Elsewhere{100, 100};

  void SetUp() override {
    ToolkitTest::SetUp();
    buttons = screen->addButtons();
  }

  Handle<RectButton> addPlain(const std::string& name) {
    return buttons->addRect(Place, nineSlice(picture::GoldField, {100, 40}), note(name));
  }

  // Taps and empties the event list in one go. Events still waiting from earlier would count as a
  // reaction, so a test clears them before it asks.
  bool reactsAt(Point point) {
    player.tap(point);
    return !takeEvents().empty();
  }

  Weak<ButtonManager> buttons;
};

TEST_F(Buttons, TheFirstWillingButtonTakesTheTouchAndNothingUnderItHearsOfIt) {
  // All three lie on the same spot, so only their order decides. Hiding the first and disabling
  // the second passes the next tap one further down the list.
  const auto first = addPlain("first");
  const auto second = addPlain("second");
  const auto third = addPlain("third");

  player.tap(Place);
  first->setVisible(false);
  player.tap(Place);
  second->setEnableTouch(false);
  player.tap(Place);
  EXPECT_EQ(takeEvents(), (Events{"first", "second", "third"}));
  EXPECT_EQ(screen->touches, 0);

  EXPECT_TRUE(buttons->removeByObject(third));
  // Removing the same button again reports false.
  EXPECT_FALSE(buttons->removeByObject(third));
  // No willing button is left, so this tap is the one touch that reaches the screen.
  EXPECT_FALSE(reactsAt(Place));
  EXPECT_EQ(screen->touches, 1);
}

TEST_F(Buttons, APressThatLeavesIsOverEvenIfItComesBack) {
  buttons->addBack(Place, note("back"));

  player.press(Place);
  EXPECT_TRUE(player.seesPicture(picture::BackButtonPressed));
  EXPECT_FALSE(player.seesPicture(picture::BackButton));
  // Leaving ends the press for good: on return the normal picture stays, and the release makes no
  // event.
  player.moveTo(Elsewhere);
  player.moveTo(Place);
  EXPECT_TRUE(player.seesPicture(picture::BackButton));
  player.release();

  EXPECT_EQ(events, Events{});
}

TEST_F(Buttons, AnInterruptedPressGivesTheLookBackAndCallsNothing) {
  const auto button = addPlain("tap");
  // Keeps the screen alive while it has no parent, so that the second interruption can show the
  // same object again.
  const Handle<BlankScreen> kept = screen.get();
  const std::vector<std::pair<Callback, Callback>> interruptions{
      {[&] { kept->disableControl(); }, [&] { kept->enableControl(); }},
      {[&] { kept->removeFromParent(); }, [&] { show(kept); }},
  };

  for (const auto& [interrupt, resume] : interruptions) {
    player.press(Place);
    EXPECT_FLOAT_EQ(button->getSpNormal()->scaleX(), 0.95F);
    player.advance(0.05F);
    interrupt();
    resume();
    // Checked before the release, because the interruption itself has to restore the scale.
    EXPECT_EQ(button->getSpNormal()->scaleX(), 1);
    EXPECT_FALSE(player.seesPicture(picture::PressFlash));
    player.release();
    EXPECT_EQ(events, Events{});
    // An interrupted press must not leave the button deaf to the next tap.
    EXPECT_TRUE(reactsAt(Place));
  }
}

TEST_F(Buttons, TheTouchAreaFollowsTheScale) {
  // By default the horizontal scale counts for both axes: 100 x 40 doubled is 200 x 80, so the
  // area reaches 100 across and 40 up from the centre, edges included.
  const auto button = addPlain("tap").scaled(2, 0.5F);
  EXPECT_TRUE(reactsAt(Place + Point(100, 40)));
  EXPECT_FALSE(reactsAt(Place + Point(101, 0)));
  EXPECT_FALSE(reactsAt(Place + Point(0, 41)));

  // Now each axis uses its own scale. The height becomes 40 * 0.5 = 20, which leaves a reach of 10
  // upwards and downwards, while the width keeps its 100.
  button->perAxisHitBox = true;
  EXPECT_TRUE(reactsAt(Place - Point(100, 10)));
  EXPECT_FALSE(reactsAt(Place - Point(0, 11)));
}

TEST_F(Buttons, AButtonReactsWhereItIsDrawnTitleIncluded) {
  buttons->addCircle(Place, picture::BackButton, {}, "Một tiêu đề dài", note("tap"));
  // Moves the button's centre to 200, 340 on the display. The tap finds the title where it is
  // drawn, and the old place must no longer react.
  screen->setPosition({-200, 100});

  player.tap("Một tiêu đề dài");
  EXPECT_EQ(takeEvents(), Events{"tap"});
  EXPECT_FALSE(reactsAt(Place));
}

TEST_F(Buttons, TheEffectsPlayOnAfterATapAndEndByThemselves) {
  addPlain("rect");
  // A button without a callback must still accept the tap and show its ripple.
  buttons->addBack(Elsewhere, nullptr);
  const std::string ripple = frameList(FrameList::Ripple).front().texture->name();

  player.tap(Place);
  player.advance(0.1F);
  ASSERT_TRUE(player.seesPicture(picture::PressFlash));
  // The flash spreads beyond the button's own width of 100.
  EXPECT_GT(player.findPicture(picture::PressFlash)->where.width, 100);
  player.tap(Elsewhere);
  EXPECT_TRUE(player.seesPicture(ripple));

  player.advance(0.3F);
  EXPECT_FALSE(player.seesPicture(picture::PressFlash));
  EXPECT_FALSE(player.seesPicture(ripple));
}

TEST_F(Buttons, ACallbackMayRemoveItsScreenAndAHandlerOutlivesItsTarget) {
  // Called once while the screen exists, to show that the handler works, and again after the
  // screen is gone, when it must do nothing.
  const Callback late = handler(screen.get(), [this](BlankScreen*) { events.emplace_back("late"); });
  late();
  EXPECT_EQ(takeEvents(), Events{"late"});
  // The click handler closes the screen that owns the button, so the button's own callback takes
  // its surroundings away while it runs.
  buttons->addConfirm(Place, "Đóng", withClick(screen.get(), &BaseLayer::closeScreen));

  player.tap("Đóng");

  EXPECT_TRUE(player.heard(sound::Click));
  EXPECT_FALSE(screen);
  late();
  EXPECT_EQ(events, Events{});
}

}  // namespace
