/*
 * Checks the tabbed dialog that the server can open after a login: choosing a tab, scrolling its
 * text and closing it. SetUp logs in, announce sends the tabs as a server message, and the tests
 * then touch the screen at fixed points. The same scroll view is watched across tab changes.
 */
#include "lobby/login/TabLoginDialog.h"
#include "tests/lobby/login/LoginFixture.h"

namespace {

class LoginTabs : public LoginFixture {
 protected:
  static constexpr float StripY = 331;

  void SetUp() override {
    LoginFixture::SetUp();
    logInAs("binhan", "secret");
  }

  // The payload is a 32-bit count followed by a title and a content for each tab, in that order.
  void announce(const std::vector<TabLoginDialog::Tab>& tabs) {
    Payload fields;
    fields.i32(std::ssize(tabs));
    for (const auto& [title, content] : tabs) fields.text(title).text(content);
    server.sends(SubCommand::TabDialog, fields);
  }

  float xOf(std::string_view title) const { return player.findText(title)->where.center().x; }
};

TEST_F(LoginTabs, ATapOnTheStripChoosesTheNearestTabAndADragDoesNot) {
  announce(
      {{"Sự kiện", "Đua top Tiến lên cuối tuần."}, {"Khuyến mãi", "Nhân đôi thẻ nạp."}, {"Bảo trì", "3 giờ sáng."}});
  EXPECT_TRUE(player.sees("Đua top Tiến lên cuối tuần."));
  player.screenshot("login-tabs");

  player.tap("Khuyến mãi");
  EXPECT_TRUE(player.sees("Nhân đôi thẻ nạp."));
  EXPECT_NEAR(player.findPicture(picture::TabHighlight)->where.center().x, xOf("Khuyến mãi"), 0.01);
  // Starts on the strip and moves 40 to the right before the release, which makes it a drag and
  // leaves the second tab open.
  player.drag({560, StripY}, {600, StripY});
  EXPECT_TRUE(player.sees("Nhân đôi thẻ nạp."));
  player.tap({690, StripY});
  EXPECT_TRUE(player.sees("3 giờ sáng."));

  player.tap({400, 60});
  EXPECT_EQ(player.find<TabLoginDialog>(), nullptr);
  EXPECT_TRUE(controller().isLobbyCurrent());
}

TEST_F(LoginTabs, OnlyALongTextScrollsAndOnlyWhileTheDialogIsOnTop) {
  std::string rules;
  for (int day = 1; day <= 12; ++day) rules += "Ngày " + std::to_string(day) + ": đăng nhập nhận 5.000 xu.\n";
  announce({{"Quà tặng", rules}, {"Sự kiện", "Sắp có."}, {"Khuyến mãi", ""}, {"Bảo trì", ""}});
  player.screenshot("login-tabs-long");
  const auto* view = player.find<TabLoginDialog>()->childOfType<ScrollView>();
  // Drags up the screen from 180 to 240 and returns how far the text followed. The offset is read
  // while the finger is still down, so movement after the release does not count.
  const auto dragsBy = [&] {
    const float before = view->offset().y;
    player.press({400, 180});
    for (const int y : {200, 220, 240}) player.moveTo({400, y});
    const float moved = view->offset().y - before;
    player.advance(0.5F);
    player.release();
    return moved;
  };

  EXPECT_GT(dragsBy(), 0);
  const auto scrolled = view->offset();
  // A tap on the tab that is already open must not send the text back to its top.
  player.tap("Quà tặng");
  EXPECT_EQ(view->offset(), scrolled);

  // A dialog above takes the touches, so the same drag moves nothing until it is closed.
  controller().addDialog("Xin chào");
  tick();
  EXPECT_EQ(dragsBy(), 0);
  closeText("Xin chào");
  EXPECT_GT(dragsBy(), 0);

  player.tap("Sự kiện");
  EXPECT_EQ(dragsBy(), 0);
}

TEST_F(LoginTabs, NoTabsOpenNoDialog) {
  announce({});
  EXPECT_EQ(player.find<TabLoginDialog>(), nullptr);
}

}  // namespace
