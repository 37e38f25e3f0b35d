/*
 * Checks how screens and dialogs hand control to each other and give it back. Opening a child or a
 * dialog disables the screen's controls, and closing has to restore current screen, touch and
 * cover together, which expectScreenInCharge verifies in one place. Callbacks write to events, and
 * takeEvents empties that list between rounds. Some tests tick before or after closing, because
 * part of the work is done by the running scene.
 */
#include "tests/Base/ToolkitTest.h"

namespace {

// Left of the dialogs used here; the yes-no dialog, for one, begins at x = 100.
constexpr Point Outside{60, 200};

class Screens : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    // This button is the probe for expectScreenInCharge: if its tap arrives, the screen really has
    // the controls back.
    screen->addButtons()->addConfirm({80, 440}, "Nút", note("button"));
  }

  // The text becomes part of the event, so stacked questions can be told apart by their answers.
  Handle<YesNoDialog> question(const std::string& text = "Hỏi") {
    return make<YesNoDialog>(text, "Có", "Không", note("yes " + text), note("no " + text));
  }

  // The callback gets true when the button was pressed and false when the dialog ended in another
  // way, by countdown, back or an outside tap.
  Handle<OkDialog> notice(int seconds = OkDialog::NoCountdown, int kind = 1) {
    return make<OkDialog>("Thông báo", seconds, kind, "Đóng",
                          [this](bool pressed) { events.emplace_back(pressed ? "pressed" : "closed"); });
  }

  /// The screen is current, uncovered and takes taps, without the help of a tick.
  void expectScreenInCharge() {
    EXPECT_EQ(controller().current.get(), screen.get());
    EXPECT_FALSE(screen->controlDisabled);
    EXPECT_TRUE(screen->visible());
    EXPECT_FALSE(screen->childByTag(tag::Cover));
    // A cover can hang on the screen or on the controller, so both have to be clear of it.
    EXPECT_FALSE(controller().childByTag(tag::Cover));
    EXPECT_TRUE(controller().dialogStack.empty());
    player.tap("Nút");
    EXPECT_EQ(takeEvents(), Events{"button"});
  }
};

TEST_F(Screens, OnlyTheLastRequestIsCarriedOutAndOnlyOnce) {
  // The handler is set before the requests, and time passes only after both. The second request
  // therefore replaces the first, and a full second of 0.1 second steps still yields a single
  // call.
  screen->servePending(0.1F, [this](int code) { events.push_back(std::to_string(code)); });
  screen->changeScreen(3);
  screen->changeScreen(4);
  player.advance(1);

  EXPECT_EQ(events, Events{"4"});
  EXPECT_FALSE(screen->pending);
  // The code returns to -1 once the request has been served.
  EXPECT_EQ(screen->pendingCode, -1);
}

TEST_F(Screens, AChildScreenTakesOverEveryControlAndBackUntilItCloses) {
  const auto other = make<BlankScreen>();
  screen->openScreen(other);
  // Added while the child is open, so the control has to start out disabled and wake up together
  // with the older ones.
  screen->addControl(make<Menu>())->addItem(label("Muộn", 20), note("late")).at({400, 100});
  EXPECT_FALSE(player.sees("Nút"));
  // Opening the child hid this screen. Showing it again lets the taps below find their targets, so
  // the test proves that the controls are disabled and not just invisible.
  screen->setVisible(true);
  player.advance(1);

  player.tap("Nút");
  player.tap("Muộn");
  player.back();
  EXPECT_EQ(events, Events{});
  EXPECT_EQ(screen->backs, 0);
  EXPECT_EQ(other->backs, 1);

  // Hidden once more, so that closing the child has to make the screen visible by itself.
  screen->setVisible(false);
  other->closeScreen();
  expectScreenInCharge();
  player.tap("Muộn");
  EXPECT_EQ(events, Events{"late"});
}

// Runs three ways of opening against five ways out. Whatever the pair, the same state has to come
// back, because a cover or disabled control left behind would block the screen.
TEST_F(Screens, EveryWayOutOfADialogUndoesEveryWayOfOpeningIt) {
  struct WayOut {
    std::string name;
    Callback take;
    Events calls;
    // Only the dialog's own buttons make the click sound.
    bool clicks;
  };
  const std::vector<WayOut> waysOut{
      {"confirm", [&] { player.tap("Đồng ý"); }, {"call"}, true},
      {"cancel", [&] { player.tap("Huỷ"); }, {}, true},
      {"outside", [&] { player.tap(Outside); }, {}, false},
      {"back", [&] { player.back(); }, {}, false},
      {"removed", [&] { controller().removeAllDialog(); }, {}, false},
  };

  for (const auto open : {&BaseLayer::openDialog, &BaseLayer::openPopup, &BaseLayer::openSideDialog}) {
    for (const auto& way : waysOut) {
      SCOPED_TRACE(way.name);
      // A new dialog for each round, so nothing is carried over from the one just closed.
      const auto dialog = make<CallHelpDialog>(note("call"));
      (screen.get()->*open)(dialog, z::ScreenDialog);
      tick(2);
      EXPECT_TRUE(screen->controlDisabled);
      player.screenshot("call-help");

      way.take();

      EXPECT_FALSE(dialog->inScene());
      EXPECT_EQ(takeEvents(), way.calls);
      EXPECT_EQ(player.heard(sound::Click), way.clicks);
      EXPECT_EQ(screen->backs, 0);
      // A side dialog needs one more tick before the screen is back in charge; the other two kinds
      // must manage without.
      if (open == &BaseLayer::openSideDialog) tick();
      expectScreenInCharge();
    }
  }
}

TEST_F(Screens, ADialogsCallbackMayOpenTheNextOne) {
  const auto next = question();
  // The next dialog opens while the first is still handling its button. Closing the first must not
  // take away the cover or give back the controls that the second one relies on.
  screen->openDialog(make<CallHelpDialog>([&] { screen->openDialog(next); }));

  player.tap("Đồng ý");
  tick();
  EXPECT_EQ(controller().current.get(), next.get());
  EXPECT_TRUE(screen->controlDisabled);
  EXPECT_TRUE(screen->childByTag(tag::Cover));

  player.back();
  expectScreenInCharge();
}

TEST_F(Screens, OnlyATouchThatBeginsAndEndsOutsideCloses) {
  const auto dialog = question("Bạn có muốn mua avatar này không?");
  showDialog(dialog);
  tick();
  player.screenshot("yes-no");

  // One drag starts outside and ends inside, the other runs the opposite way. Neither counts as an
  // outside tap.
  player.drag(Outside, {400, 300});
  player.drag({400, 300}, Outside);
  // The dialog's edge belongs to it: x = 100 keeps it open and x = 99 closes it.
  player.tap(Point{100, 128});
  EXPECT_TRUE(dialog->inScene());

  player.tap(Point{99, 128});
  EXPECT_FALSE(dialog->inScene());
  EXPECT_EQ(events, Events{});
}

TEST_F(Screens, StackedDialogsAnswerFromTheTop) {
  // The dialog shown first has the higher z, so the layer decides who answers and not the order of
  // opening.
  showDialog(question("top"), tag::Question, z::Top);
  showDialog(question("under"));

  player.tap("Không");
  player.tap("Có");

  EXPECT_EQ(events, (Events{"no top", "yes under"}));
}

TEST_F(Screens, AnOutsideTapClosesAllStackedDialogsButOneThatWaitsItsTurn) {
  const auto plain = question();
  const auto patient = question();
  // This dialog ignores the outside tap as long as others lie above it. The first tap closes the
  // notice and the plain question, the second one closes this.
  patient->useBaseTouch = false;
  showDialog(patient);
  showDialog(plain);
  showDialog(notice());
  tick();
  player.screenshot("ok");

  player.tap(Outside);
  EXPECT_EQ(events, Events{"closed"});
  EXPECT_FALSE(plain->inScene());
  EXPECT_TRUE(patient->inScene());

  player.tap(Outside);
  EXPECT_FALSE(patient->inScene());
}

TEST_F(Screens, BackClosesTheStackAndDoesNotReachTheScreen) {
  showDialog(question());
  showDialog(notice());
  tick();

  player.back();
  tick();

  // One press of back closes both dialogs. The question leaves no event, because back is neither
  // yes nor no.
  EXPECT_EQ(takeEvents(), Events{"closed"});
  EXPECT_EQ(screen->backs, 0);
  expectScreenInCharge();
}

TEST_F(Screens, AnOkDialogCountsDownOrWaitsForItsButton) {
  showDialog(notice(3));
  // With 3 seconds on the clock, 2.4 are left after 0.6 and the text still says 3. After 2.8
  // seconds it says 1, and by 3.6 the dialog has closed by itself.
  player.advance(0.6F);
  EXPECT_TRUE(player.sees("Còn 3 giây nữa mới được sử dụng lại."));
  player.advance(2.2F);
  EXPECT_TRUE(player.sees("Còn 1 giây nữa mới được sử dụng lại."));
  player.advance(0.8F);
  EXPECT_EQ(takeEvents(), Events{"closed"});

  showDialog(notice(9, OkDialog::InviteCountdown));
  EXPECT_TRUE(player.waitsFor("Còn 9 giây nữa mới được mời."));
  player.back();

  // Without a countdown the dialog is still there after 20 seconds and waits for its button.
  showDialog(notice());
  player.advance(20);
  EXPECT_TRUE(player.sees("Thông báo"));
  player.tap("Đóng");
  EXPECT_EQ(events, (Events{"closed", "pressed"}));
}

TEST_F(Screens, TheDisconnectDialogYieldsToAnOutsideTapOnlyOverTheNews) {
  const auto dialog = make<DisConnectDialog>();
  showDialog(dialog, tag::Disconnect, z::Top);
  tick();
  player.screenshot("disconnect");

  player.tap(Outside);
  EXPECT_TRUE(dialog->inScene());
  // The same tap that was ignored a moment ago closes the dialog once the news is showing.
  controller().isShowNews = true;
  player.tap(Outside);
  EXPECT_FALSE(dialog->inScene());
}

TEST_F(Screens, PresenceFollowsTheSceneByAnyRoad) {
  // The default follows whether the node is in the scene; the other mode also demands that it is
  // visible. Hiding the dialog therefore ends only the second.
  Presence inScene;
  Presence visible(Presence::While::Visible);
  const auto dialog = question();
  inScene.track(dialog);
  visible.track(dialog);
  EXPECT_FALSE(inScene);

  screen->openDialog(dialog);
  EXPECT_TRUE(visible);
  dialog->setVisible(false);
  EXPECT_TRUE(inScene);
  EXPECT_FALSE(visible);

  // Removes the parent and not the dialog itself, since presence has to notice that road too.
  screen->removeFromParent();
  EXPECT_FALSE(inScene);
}

}  // namespace
