/*
 * Checks the smaller widgets on a blank screen: toasts, the loading overlay, running text, grids,
 * avatars, picture addresses and the mute switch. Most tests move the player's clock forward by
 * hand and then look at what is drawn, so the order and size of the time steps are part of each
 * check. Toasts, settings and the mute switch are reached through global functions or state rather
 * than through the screen.
 */
#include "Base/TextTransition.h"
#include "Base/notificationTOAST.h"
#include "controller/Settings.h"
#include "standin/web/Site.h"
#include "tests/Base/ToolkitTest.h"
#include "tests/support/Eventually.h"

namespace {

using Widgets = ToolkitTest;

TEST_F(Widgets, ToastsTakeTurnsEachForItsOwnTime) {
  ToastCustom::show("Vui lòng nhập tiền đặt cược.", 1);
  ToastCustom::show("hai", 3);
  ToastCustom::show("ba");

  player.advance(1);
  player.screenshot("toast");
  player.advance(0.5F);
  // Comparing the whole list of texts proves that just one toast shows at a time. The checks fall
  // at 1.5, 5, 5.5 and 8 seconds, and the second toast, with the longest time, fills most of the
  // gap between the first two.
  EXPECT_EQ(player.texts(), Events{"Vui lòng nhập tiền đặt cược."});
  player.advance(3.5F);
  EXPECT_EQ(player.texts(), Events{"hai"});
  player.advance(0.5F);
  EXPECT_EQ(player.texts(), Events{"ba"});
  player.advance(2.5F);
  EXPECT_FALSE(ToastCustom::isShowing());
}

TEST_F(Widgets, AToastRemovedEarlyTakesItsQueueAlongAndBlocksNoOther) {
  ToastCustom::show("một");
  ToastCustom::show("hai");
  player.advance(1);
  controller().removeByTag(tag::Toast);

  ToastCustom::show("ba");
  EXPECT_TRUE(player.waitsFor("ba", 0.5F));
  // Ten seconds would be ample for a queued toast to get its turn, so "hai" went away with the
  // toast it was waiting for.
  EXPECT_FALSE(player.waitsFor("hai", 10));
}

TEST_F(Widgets, ALongToastWraps) {
  std::string text = "Hết.";
  for (int i = 0; i < 4; ++i) text.insert(0, "Vui lòng chờ server xử lý trước khi tiếp tục đặt cược. ");
  ToastCustom::show(text);
  player.advance(1);
  player.screenshot("toast-long");

  const Rect box = player.findPicture(picture::ToastBox)->where;
  EXPECT_LE(box.width, 780);
  // More than two line heights can only come from wrapped text, while the width stays within the
  // canvas of 800.
  EXPECT_GT(box.height, 2 * font::regular(18).lineHeight());
}

TEST_F(Widgets, TheLoadingOverlayKeepsItsShapeTakesNoTouchAndGivesUpAfterAMinute) {
  screen->add(make<notificationTOAST>());
  const Point stretch = player.stage().stretch();
  for (int turn = 0; turn < 2; ++turn) {
    const Rect spinner = player.findPicture(picture::LoadingSheet)->where;
    // The canvas may be stretched differently along each axis, so the spinner has to be square in
    // window pixels, not in points. It is measured twice, half a second apart, to catch a
    // distortion that comes with turning.
    EXPECT_NEAR(spinner.width * stretch.x, spinner.height * stretch.y, 0.1);
    player.advance(0.5F);
  }
  player.screenshot("loading");
  player.tap(Canvas.center());
  EXPECT_EQ(screen->touches, 1);

  // One second went by in the loop, so this reaches about 59 seconds and the next step about 60.5,
  // either side of the minute.
  player.advance(58);
  EXPECT_TRUE(player.seesPicture(picture::LoadingSheet));
  player.advance(1.5F);
  EXPECT_FALSE(player.seesPicture(picture::LoadingSheet));
}

TEST_F(Widgets, OnlyATextThatDoesNotFitRunsThroughItsBox) {
  const auto box = screen->add(make<TextTransition>("Ngắn", 100));
  const auto* text = box->childOfType<Label>();
  box->isScrolling = true;
  player.advance(0.4F);
  EXPECT_EQ(text->x(), 0);

  box->setContent("Một dòng trạng thái khá dài");
  player.advance(0.4F);
  EXPECT_EQ(text->x(), 0);
  player.advance(1.1F);
  EXPECT_NEAR(text->x(), -50, 5);
  // From about -50 the text runs on to the left, then starts again at 95, near the right edge of
  // the 100-point box.
  EXPECT_TRUE(player.advanceUntil([&] { return text->x() == 95; }));

  box->isScrolling = false;
  player.advance(0.15F);
  EXPECT_EQ(text->x(), 0);
}

TEST_F(Widgets, AGridFillsItsRowsFromTheTopAndHasAtLeastOneColumn) {
  const auto cells = TableSource::of<TableCell>(
      {162, 100}, [] { return 10; }, [](TableCell&, int) {});
  const auto grid = screen->add(make<MultiColumnTableView>(Size{648, 300}, cells));
  grid->reload();
  // 648 / 162 gives four columns, so ten cells need three rows of 100. Cell 9 is the second in the
  // lowest row, at (162, 0), as y grows upwards.
  EXPECT_EQ(grid->contentSize(), Size(648, 300));
  EXPECT_EQ(grid->cellAt(9)->position(), Point(162, 0));

  const auto narrow = screen->add(make<MultiColumnTableView>(Size{100, 300}, cells));
  narrow->reload();
  // 100 / 162 rounds down to no column at all; the minimum of one puts the ten cells under each
  // other, 10 * 100 high.
  EXPECT_EQ(narrow->contentSize().height, 1000);
}

TEST_F(Widgets, PictureAddresses) {
  controller().imageUrlBase = "http://pictures.test/";
  settings().socialPictureHost = "social.test";

  EXPECT_EQ(Util::getUrlFunds(3), "http://pictures.test/assets/3.png");
  EXPECT_EQ(Util::getUrlPlayer(12, true, "an"), "http://pictures.test/avatar/12.png");
  EXPECT_EQ(Util::getUrlPlayer(-1, false, "an"), "http://pictures.test/avatar/-1.png");
  // The social address is used only when the number is -1 and the flag is set. The name is
  // percent-encoded, so its slash, question mark and hash cannot change the address around it.
  EXPECT_EQ(Util::getUrlPlayer(-1, true, "a/b?c#"),
            "https://social.test/a%2Fb%3Fc%23/picture?type=large&width=200&height=200");
}

TEST_F(Widgets, AnAvatarTakesItsPlaceholdersSizeAndForgetsItWhenReused) {
  const std::string address = "http://pictures.test/avatar/3.png";
  http.serve(address, standin::Site().get("/avatar/3.png").body);
  const auto avatar = screen->add(make<Avatar>(38)).at(Canvas.center());
  const Rect place = player.findPicture(picture::DefaultAvatar)->where;
  // The argument is half the longer side: 2 * 38 = 76.
  EXPECT_NEAR(std::max(place.width, place.height), 76, 0.01);

  avatar->load(address);
  // Each try draws a frame, since the picture arrives in the background and has to be drawn before
  // it can be seen.
  ASSERT_TRUE(eventually([&] { return player.frame(), player.seesPicture(address); }));
  EXPECT_FALSE(player.seesPicture(picture::DefaultAvatar));
  EXPECT_NEAR(avatar->children().front()->canvasBounds().width, place.width, 0.01);

  avatar->load("http://pictures.test/avatar/missing.png");
  // Checked without waiting, so the old picture must go as soon as a new address is set, not when
  // the answer comes.
  EXPECT_FALSE(player.seesPicture(address));
  EXPECT_TRUE(player.seesPicture(picture::DefaultAvatar));
}

TEST_F(Widgets, MutingSilencesEveryChannel) {
  // True means muted here, despite the name. The flag is global, so it is put back before anything
  // is checked.
  SoundEffect = true;
  playClick();
  playSoundBg(sound::Click);
  SoundEffect = false;
  EXPECT_EQ(player.takeSounds(), Events{});

  playClick();
  playSoundBg(sound::Click);
  EXPECT_EQ(player.takeSounds().size(), 2U);
}

}  // namespace
