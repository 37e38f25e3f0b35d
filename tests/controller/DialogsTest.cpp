/*
 * Checks which of several open dialogs reacts to the player, and how texts, popups and toasts take
 * turns. Dialogs are ranked by their z and then by age, and a tap reaches the one in front. Texts
 * from the server pile up, whereas a popup waits for the open text to go and a toast waits for the
 * toast before it. The tests open a few of them, close or outwait them, and check what is left.
 */
#include "tests/controller/ControllerTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Dialogs = ControllerTest;

// A point beside the dialogs; a tap here closes an open one without pressing its button.
constexpr Point Outside{30, 60};

TEST_F(Dialogs, OnlyTheHighestAndLatestDialogTakesTouches) {
  std::vector<std::string> answered;
  for (const auto& [name, z] : {std::pair{"first", 5000}, {"top", 10000}, {"second", 5000}, {"low", 2050}}) {
    // The name is copied into the callback because the list in the loop is gone by the time the
    // taps below call it.
    ask(name, z, [&answered, name = name] { answered.emplace_back(name); });
  }
  EXPECT_EQ(std::ranges::count_if(controller().dialogStack, [](const auto& open) { return open->takesTouches(); }), 1);

  // All four share the same button text, so each tap goes to whichever dialog is in front.
  // "second" beats "first" at the same z of 5000 because it came later, and "low" comes last
  // although it was opened last.
  for (int i = 0; i < 4; ++i) player.tap("Có");
  EXPECT_THAT(answered, ElementsAre("top", "second", "first", "low"));
  EXPECT_THAT(controller().dialogStack, IsEmpty());
}

TEST_F(Dialogs, RemoveDialogClosesTheQuestionsAndRemoveAllDialogTheRest) {
  controller().showDialogOk("notice");
  ask("one");
  ask("two");
  // Closes the two questions but leaves the notice, which then has to take touches again.
  controller().removeDialog();
  ASSERT_EQ(player.all<BaseDialog>().size(), 1U);
  EXPECT_TRUE(player.find<OkDialog>()->takesTouches());

  controller().removeAllDialog();
  EXPECT_THAT(player.all<BaseDialog>(), IsEmpty());
}

TEST_F(Dialogs, ServerTextsShowOverEachOtherOneATick) {
  controller().isRequestServer = true;
  // Text from the server must appear letter for letter; read as a format string, `%s` and `%n`
  // would make it fetch arguments that do not exist.
  server.sends(Command::ServerMessage, Payload().text("100%s %n"));
  server.sends(Command::ServerMessage, Payload().text("later"));
  EXPECT_FALSE(controller().isRequestServer);
  EXPECT_TRUE(player.sees("100%s %n") && player.sees("later"));

  player.tap("Đóng");
  EXPECT_TRUE(player.sees("100%s %n"));
  EXPECT_FALSE(player.sees("later"));
}

TEST_F(Dialogs, APopupWaitsUntilTheOpenTextHasGoneByAnyRoad) {
  const std::pair<const char*, Callback> roads[] = {
      {"button", [&] { player.tap("Đóng"); }},
      {"outside", [&] { player.tap(Outside); }},
      {"back", [&] { player.back(); }},
      {"removeAllDialog", [] { controller().removeAllDialog(); }},
      {"by tag", [] { controller().removeByTag(tag::OkDialog); }},
  };
  controller().showPopup("first");
  tick();
  // Each round closes the text that the round before left open, "first" to begin with, by another
  // road. The popup of that round must stay hidden until then and afterwards be the only one open.
  for (const auto& [road, close] : roads) {
    server.sends(Command::Popup, Payload().text(road));
    tick();
    EXPECT_FALSE(player.sees(road)) << road;
    close();
    tick();
    EXPECT_TRUE(player.sees(road)) << road;
    EXPECT_EQ(player.all<OkDialog>().size(), 1U) << road;
  }
}

TEST_F(Dialogs, OnlyTheButtonStartsTheRateTask) {
  controller().rateAppPackage = "own.app";
  controller().rateComments = "hay|";
  // The tap outside comes first and must not call the host; otherwise the list below would hold
  // two calls.
  for (const bool byButton : {false, true}) {
    controller().showDialogOk("rate");
    controller().okDialogAction = Controller::GameController::OkAction::Rate;
    byButton ? player.tap("Đóng") : player.tap(Outside);
  }
  EXPECT_THAT(host.calls(), ElementsAre("addPkWithCm(own.app, hay nick_me)"));
}

TEST_F(Dialogs, TheCoverKeepsTouchesBackOnlyWhileADialogLiesAboveIt) {
  // Not the current screen, so nothing but the cover can keep a tap from it.
  const auto below = controller().add(make<PlainScreen>(), 1000);
  // Brings up the cover without a dialog above it, so the tap still reaches the screen below and
  // counts.
  controller().add(make<Layer>(), 1, tag::Popup);
  tick();
  ASSERT_TRUE(isCovered());
  player.tap(PlainScreen::ButtonPlace);
  EXPECT_EQ(below->taps, 1);

  ask("?");
  // The question now lies above the cover, which stops the tap: the count stays at 1. The same tap
  // lies outside the question and closes it.
  player.tap(PlainScreen::ButtonPlace);
  EXPECT_EQ(below->taps, 1);
  EXPECT_FALSE(player.sees("?")) << "the dialog above still hears the tap outside it";
}

TEST_F(Dialogs, AToastThatHadToWaitShowsForASecondAndAHalf) {
  controller().showToast("first", 1);
  controller().showToast("second", 5);
  // "first" is still up at 1.5 s and "second" has replaced it at 2 s. "second" is there at 3.5 s
  // and gone at 3.9 s, so the 5 seconds asked for do not apply to a toast that had to wait.
  player.advance(1.5F);
  EXPECT_TRUE(player.sees("first"));
  player.advance(0.5F);
  EXPECT_TRUE(player.sees("second"));
  player.advance(1.5F);
  EXPECT_TRUE(player.sees("second"));
  player.advance(0.4F);
  EXPECT_FALSE(player.seesPicture(picture::ChatBubble));
}

TEST_F(Dialogs, AToastTakenAwayInMidShowDoesNotHoldUpTheNext) {
  controller().showToast("first", 5);
  controller().showToast("waiting", 5);
  player.advance(1);
  // The log out removes the visible toast before its time is up and also discards the waiting one.
  // Unless the turn is freed, "next" would not appear.
  controller().onDisConnectByUser();
  controller().showToast("next", 1);
  EXPECT_TRUE(player.waitsFor("next", 0.5F));
  EXPECT_FALSE(player.waitsFor("waiting", 10));
}

}  // namespace
