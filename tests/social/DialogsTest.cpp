/*
 * Drives the chip transfer dialog, the free chip offer and the like page dialog through taps and
 * typed text, then checks the requests that reach the scripted server. The tests start in the
 * lobby, and the fixtures first put the controller into the state that brings up their dialog.
 * Requests are consumed as they are read, so a closing check for an empty list proves that the
 * steps before it sent nothing more.
 */
#include "social/dialogs/MoneyDialog.h"
#include "social/dialogs/TransMoneyDialog.h"
#include "tests/social/SocialTest.h"

namespace {

using Transfer = SocialTest;

TEST_F(Transfer, TheDigitsOfTheAmountAreSent) {
  // Dots and letters are dropped, so "12ab3" is sent as 123 and "abc", which has no digits, as 0.
  // At most twelve digits count: the thirteenth of "1234567890123" is lost, which gives
  // 123'456'789'012. The larger amounts also need more than 32 bits.
  const std::pair<std::string, std::int64_t> amounts[] = {{"1.000.000", 1'000'000},
                                                          {"12ab3", 123},
                                                          {"abc", 0},
                                                          {"99999999999", 99'999'999'999},
                                                          {"1234567890123", 123'456'789'012}};
  for (const auto& [typed, sent] : amounts) {
    player.tap(picture::TransferButton);
    fill("Người nhận", "an");
    player.type(typed);  // "Next" has moved the keyboard on
    player.pressEnter();
    player.tap("Đồng ý");
    EXPECT_THAT(server.nextRequest(), IsRequest(Command::TransferMoney, Payload().text("an").i64(sent))) << typed;
    EXPECT_FALSE(TransMoneyDialog::isShow);
    tick();
  }
}

TEST_F(Transfer, ARefusalLeavesTheOneDialogOpen) {
  player.tap(picture::TransferButton);
  player.tap("Đồng ý");
  EXPECT_TRUE(isTold("Vui lòng điền nick cần chuyển"));
  fill("Người nhận", "an");
  player.pressEnter();
  player.tap("Đồng ý");
  // Waits without closing the notice, unlike isTold, so that the back key has the notice to close
  // and the transfer dialog must still be there with its receiver.
  ASSERT_TRUE(player.waitsFor("Vui lòng điền số tiền chuyển"));
  player.back();

  EXPECT_TRUE(player.sees("an"));
  // Opening the dialog while it is open must not stack a second one, so its title still counts
  // once and one back is enough to leave.
  TransMoneyDialog::open(*controller().current);
  EXPECT_EQ(count("CHUYỂN CHIP"), 1);
  player.back();
  tick();
  EXPECT_FALSE(TransMoneyDialog::isShow);
  EXPECT_TRUE(inLobby());
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(Transfer, AGivenReceiverIsNotCutAndNoOtherPopupIsTouched) {
  // Carries the same tag as a popup, so a dialog that clears away popups by tag would remove this
  // node too.
  const auto other = controller().add(make<Node>(), 0, tag::Popup);
  // The nick has 32 characters and even more bytes in UTF-8, and it must arrive whole.
  const std::string nick = "Nguyễn Thị Phương Thảo Nguyên Đỗ";
  TransMoneyDialog::open(*controller().current, nick);
  fill("Số tiền chuyển", "1");
  player.tap("Đồng ý");

  EXPECT_THAT(server.nextRequest(), IsRequest(Command::TransferMoney, Payload().text(nick).i64(1)));
  EXPECT_TRUE(other->inScene());
}

class FreeChipOffer : public SocialTest {
 protected:
  void runLow() {
    controller().loginCount = 3;
    // The first and last amounts show up on the buttons as "+500 chip" and "+2.000 chip". They are
    // set before the money message, whose arrival brings the offer.
    controller().chipAmounts = {500, 0, 2000};
    server.sends(Command::OwnMoney, Payload().i64(49'999));
    ASSERT_TRUE(player.waitsFor("Kiếm chip miễn phí trong velkaro"));
    tick();
  }
};

TEST_F(FreeChipOffer, EachColumnRunsTheLobbysAction) {
  for (const auto* button : {"+500 chip", "Mời"}) {
    // A tap on a button closes the offer, so each round has to bring it up again.
    runLow();
    player.tap(button);
    EXPECT_EQ(player.find<MoneyDialog>(), nullptr);
    EXPECT_TRUE(isTold("Chức năng này đang trong quá trình phát triển.")) << button;
  }
  runLow();
  player.screenshot("social-free-chip-offer");
  player.tap("+2.000 chip");
  EXPECT_TRUE(player.sees("Copy Comment"));
}

TEST_F(FreeChipOffer, OnlyATapWhollyOutsideOrBackDismissesIt) {
  runLow();
  // The drag ends at the very point where the next tap closes the dialog, so a release outside is
  // not enough by itself.
  player.drag({120, 300}, {20, 300});
  EXPECT_NE(player.find<MoneyDialog>(), nullptr);
  player.tap(Point{20, 300});
  EXPECT_EQ(player.find<MoneyDialog>(), nullptr);

  runLow();
  player.back();
  tick();
  EXPECT_TRUE(inLobby());
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(FreeChipOffer, TheRatingAloneStandsInTheMiddleAndActsBeforeItCloses) {
  std::size_t openDialogs = 0;
  // The callback notes the stack size while it runs: 1 means the dialog was still open at that
  // moment, and the stack is empty after the tap.
  showDialog(make<MoneyDialog>("Đánh giá ứng dụng", 3000, [&] { openDialogs = controller().dialogStack.size(); }));
  EXPECT_FALSE(player.sees("Mời"));
  player.tap(Point{400, 170});
  EXPECT_EQ(openDialogs, 1);
  EXPECT_THAT(controller().dialogStack, IsEmpty());
}

class LikePage : public SocialTest {
 protected:
  static constexpr auto Text = "Like Fanpage để được nhận chip miễn phí từ Velkaro.";

  void open(const std::string& socialId) {
    controller().socialId = socialId;
    // Drops earlier host calls, so that the check of the exact calls starts with this dialog.
    host.takeCalls();
    controller().showDialogConfirmRate(Controller::GameController::OkAction::LikePage);
    tick();
  }
};

TEST_F(LikePage, ALikeHoldsTheDialogUntilItIsConfirmed) {
  open("id7");
  player.screenshot("social-like-page");
  RecordingHost::likeFanpage(4);
  // The like is still waiting after this time, and neither back nor a tap outside may close the
  // dialog or send anything until the request goes out.
  player.advance(1.5F);
  player.back();
  player.tap(Point{20, 300});
  EXPECT_TRUE(player.sees(Text));
  EXPECT_THAT(server.takeRequests(), IsEmpty());

  EXPECT_THAT(server.nextRequest(), IsRequest(SubCommand::LikeFanpage, Payload().i32(4).text("id7")));
  EXPECT_FALSE(player.sees(Text));
  EXPECT_EQ(controller().socialId, "");
  EXPECT_THAT(host.calls(), ElementsAre("showLikeFb(200, 128, true)", "showLikeFb(0, 0, false)"));
}

TEST_F(LikePage, ALikeWithoutAValueOrAnAccountIsIgnored) {
  // One case has an account but the value 0, the other a value but no account. Both leave the
  // dialog open and free to be closed with back.
  for (const auto& [socialId, value] : {std::pair{"id7", 0}, std::pair{"", 1}}) {
    open(socialId);
    RecordingHost::likeFanpage(value);
    player.advance(3);
    EXPECT_TRUE(player.sees(Text));
    player.back();
    EXPECT_FALSE(player.sees(Text));
  }
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

}  // namespace
