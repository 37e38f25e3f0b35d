/*
 * Checks what the controller does on a tick: it takes a message from the queue, watches for
 * silence from the server, and brings the current screen, its disabled state and the cover into
 * line with the dialogs and overlays present. The tests change that state directly or through the
 * server, run ticks and then look at the result.
 */
#include "Base/notificationTOAST.h"
#include "controller/ScreenPanel.h"
#include "engine/MainThread.h"
#include "tests/controller/ControllerTest.h"

namespace {

using testing::ElementsAre;

class Tick : public ControllerTest {
 protected:
  /// One tick at which the last message is exactly that old.
  void tickAfterSilence(std::int64_t milliseconds) {
    // The age is set inside the frame, through the main-thread queue, so that time spent on the
    // way to the tick does not add to it. One extra millisecond would turn 30,000 into a time-out.
    player.beforeFrame = [milliseconds](float) {
      engine::runOnMainThread([=] { controller().lastReceiveTime = Util::systemCurrentMilisecond() - milliseconds; });
    };
    tick();
    // Left in place, the hook would set the age anew in later frames and hide the time that passes
    // there.
    player.beforeFrame = nullptr;
  }
};

// A Layer so that it can be added to a screen, and a ScreenPanel so that the controller can ask
// whether it is open.
class Panel : public Layer, public ScreenPanel {
 public:
  bool isOpen() const override { return open; }
  bool open = false;
};

TEST_F(Tick, ABurstIsHandledOneMessageATickInOrder) {
  for (int time = 1; time <= 5; ++time) server.queues(SubCommand::ServerTime, Payload().i64(time));
  std::vector<std::int64_t> times;
  // Six ticks for five messages: the last one finds the queue empty and leaves 5 standing.
  for (int i = 0; i < 6; ++i) {
    tick();
    times.push_back(controller().serverTime);
  }
  EXPECT_THAT(times, ElementsAre(1, 2, 3, 4, 5, 5));
}

TEST_F(Tick, SilenceShowsOneDisconnectDialogAfterMoreThanThirtySeconds) {
  tickAfterSilence(30'000);
  EXPECT_FALSE(player.sees(DisconnectText));
  tickAfterSilence(30'001);
  EXPECT_TRUE(player.sees(DisconnectText));
  // Long enough for the limit to pass a second time.
  player.advance(35);
  EXPECT_EQ(player.all<DisConnectDialog>().size(), 1U);
}

TEST_F(Tick, TheLoginScreenHasNoTimeOut) {
  controller().screenId = ScreenId::Login;
  tickAfterSilence(1'000'000);
  EXPECT_FALSE(player.sees(DisconnectText));
}

TEST_F(Tick, EvenAnUnknownMessageClosesTheDisconnectDialogAndTheOverlayAndRestartsTheClock) {
  tickAfterSilence(30'001);
  player.advance(20);
  controller().addLoading();

  server.sends(Command{99}, Payload().i8(0));

  EXPECT_FALSE(isLoading());
  EXPECT_FALSE(screen->controlDisabled);
  // 20 + 29 seconds would exceed the limit if the message had not restarted the count.
  player.advance(29);
  EXPECT_FALSE(player.sees(DisconnectText));
}

TEST_F(Tick, ADialogCoversAndDisablesTheScreenUntilItCloses) {
  const auto dialog = ask("?");
  tick(2);
  EXPECT_TRUE(screen->controlDisabled);
  EXPECT_EQ(player.all<ColorLayer>().size(), 1U);

  dialog->removeFromParent();
  tick();
  EXPECT_FALSE(isCovered());
  player.tap("Bấm");
  EXPECT_EQ(screen->taps, 1);
}

TEST_F(Tick, OnlyAVisibleChildWithAModalTagAboveTheScreenCounts) {
  // The emotion list disables the screen without covering it, a dialog at level 0 is not above the
  // screen, and the lucky draw's tag is not a modal one.
  const struct {
    int tag;
    int z;
    bool visible, disables, covers;
  } rows[] = {
      {tag::OkDialog, 1, true, true, true},     {tag::Disconnect, 1, true, true, true},
      {tag::Question, 1, true, true, true},     {tag::Popup, 1, true, true, true},
      {tag::EmotionList, 1, true, true, false}, {tag::Question, 0, true, false, false},
      {tag::Question, 1, false, false, false},  {tag::LuckyDraw, 1, true, false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(&row - rows);
    const auto child = controller().add(make<Layer>(), row.z, row.tag).shown(row.visible);
    tick();
    EXPECT_EQ(screen->controlDisabled, row.disables);
    EXPECT_EQ(isCovered(), row.covers);
    child->removeFromParent();
    tick();
  }
}

TEST_F(Tick, AScreenBusyWithItsOwnPanelIsDisabledWithoutACover) {
  const auto panel = screen->add(make<Panel>());
  for (bool* busy : {&panel->open, &controller().isSideModal}) {
    *busy = true;
    tick();
    EXPECT_TRUE(screen->controlDisabled);
    EXPECT_FALSE(isCovered());
    *busy = false;
    tick();
    EXPECT_FALSE(screen->controlDisabled);
  }
}

TEST_F(Tick, WhenTheCurrentScreenGoesTheOneUnderItTakesOver) {
  const auto kept = show(make<PlainScreen>());
  show(make<PlainScreen>())->removeFromParent();
  player.frame();
  EXPECT_EQ(controller().current.get(), kept.get()) << "the freed one is skipped at once";

  // Disabled beforehand, so that the takeover itself has to enable it again.
  screen->disableControl();
  kept->removeFromParent();
  tick();
  EXPECT_EQ(controller().current.get(), screen.get());
  EXPECT_FALSE(screen->controlDisabled);

  screen->removeFromParent();
  ask("?");
  tick();
  EXPECT_EQ(controller().current.get(), nullptr);
  EXPECT_TRUE(isCovered());
}

TEST_F(Tick, RemovesAnOverlayThatWasAddedAfterItsRemovalWasAskedFor) {
  controller().removeLoadingPending = true;
  controller().addLoading();
  tick();
  EXPECT_FALSE(isLoading());

  controller().addLoading();
  controller().addLoading();
  tick();
  EXPECT_EQ(player.all<notificationTOAST>().size(), 1U);
}

}  // namespace
