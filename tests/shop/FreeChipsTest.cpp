#include "engine/Store.h"
#include "shop/free/FreeScreen.h"
#include "tests/shop/ShopTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto PleaseWait = "Vui lòng chờ server xử lý.";
constexpr auto AlreadyInstalled = "Bạn đã cài đặt ứng dụng trên thiết bị này rồi. Vui lòng chọn ứng dụng khác.";

class FreeChips : public ShopTest {
 protected:
  void open() {
    home->openScreen(make<FreeScreen>());
    EXPECT_THAT(server.nextRequest(), IsRequest(SubCommand::ListFreeCoin, Payload().text("ANDROID").text("device")));
  }

  /// An app's title and package are its key.
  void listApps(const std::vector<std::string>& keys, const std::string& url = "http://store.test/app") {
    Payload list;
    list.text("Cài nhé?").i32(std::ssize(keys));
    for (const auto& key : keys) list.text(key).text(key).text(url).text("").i32(700).text(key);
    server.sends(SubCommand::ListFreeCoin, list);
  }

  void openEvent() {
    player.tap("Sự kiện nhất ăn tất");
    EXPECT_THAT(server.nextRequest(), IsRequest(SubCommand::BestEventInfo));
  }

  void describeEvent(int fee, int participants = 3) {
    server.sends(SubCommand::BestEventInfo,
                 Payload().i32(0).text("14/06").text("27").i32(participants).i32(fee).i32(2).i32(90'000).text("Hết"));
  }

  void enterNumber(std::string text) {
    player.find<EditText>()->setText(std::move(text));
    player.tap("Tham gia");
  }
};

TEST_F(FreeChips, TheOwnTasksShowTheirRewardsAndClosingReturnsToTheLobby) {
  controller().adReward = 500;
  controller().chipAmounts = {1'000, 2'000, 3'000};
  open();
  EXPECT_EQ(controller().screenId, ScreenId::FreeChips);
  EXPECT_THAT(player.texts(), testing::IsSupersetOf({"500 C", "Tham gia", "1.000 C", "2.000 C/1L", "3.000 C"}));
  EXPECT_FALSE(player.sees("Chia sẻ app nhận thưởng"));
  for (const char* task : {"Xem quảng cáo nhận thưởng", "Like Fanpage", "Mời bạn bè"}) {
    player.tap(task);
    closeMessage("Chức năng này đang trong quá trình phát triển.");
  }

  player.tap(picture::CloseButton);
  EXPECT_TRUE(isBackHome());
  EXPECT_EQ(controller().screenId, ScreenId::Lobby);
  EXPECT_TRUE(controller().isXUpdateMoneyPlayer);
  EXPECT_FALSE(controller().freeScreen);
}

TEST_F(FreeChips, TheArrowComesWithASeventhRowAndScrollsOneRowAtATime) {
  open();
  listApps({"six"});
  EXPECT_FALSE(player.seesPicture(picture::ScrollDownChevron));
  listApps({"seven", "eight"});
  for (const float offset : {-60.0F, 0.0F, 0.0F}) {
    player.tap(picture::ScrollDownChevron);
    player.advance(0.5F);
    EXPECT_EQ(player.find<TableView>()->offset().y, offset);
  }
  EXPECT_TRUE(player.sees("eight"));
}

TEST_F(FreeChips, AnAppPaysOnTheVisitAfterItsLinkWasOpened) {
  engine::store::setString("key_install_app_free", "app10|");
  open();
  listApps({"app1"});
  for (const char* answer : {"Quay lại", "Đồng ý", "Đồng ý"}) {
    player.tap("app1");
    EXPECT_TRUE(player.sees("Cài nhé?"));
    player.tap(answer);
    tick();
  }
  EXPECT_THAT(host.takeCalls(),
              testing::AllOf(testing::SizeIs(2), testing::Each("openLinkWeb(http://store.test/app)")));
  EXPECT_EQ(engine::store::getString("key_click_app_free"), "app1|");

  const auto claim = IsRequest(SubCommand::ClaimFreeCoin, Payload().text("device").text("app1").i32(700).text("app1"));
  host.installedPackages = {"app1"};
  player.tap("app1");
  player.tap("app1");
  expectToast(PleaseWait);
  EXPECT_THAT(server.takeRequests(), ElementsAre(claim));

  server.sends(SubCommand::ClaimFreeCoin, Payload().i32(-1).text("Thử lại sau"));
  expectToast("Thử lại sau");
  player.tap("app1");
  EXPECT_THAT(server.nextRequest(), claim);
  server.sends(SubCommand::ClaimFreeCoin, Payload().i32(0).text("Xong").i32(700));
  closeMessage("Xong");
  EXPECT_EQ(controller().ownInfo().money, Balance + 700);
}

TEST_F(FreeChips, AnAppThatWasThereFirstNeverPays) {
  engine::store::setString("key_click_app_free", "app10|");
  host.installedPackages = {"app1"};
  open();
  listApps({"app1"});
  player.tap("app1");
  expectToast(AlreadyInstalled);

  engine::store::setString("key_click_app_free", "app1|");
  player.tap("app1");
  expectToast(AlreadyInstalled);
  EXPECT_EQ(engine::store::getString("key_install_app_free"), "app1|");
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(FreeChips, AnAppWithoutALinkIsNotRecorded) {
  open();
  listApps({"app1"}, "");
  player.tap("app1");
  player.tap("Đồng ý");
  EXPECT_THAT(host.takeCalls(), IsEmpty());
  EXPECT_EQ(engine::store::getString("key_click_app_free"), "");
}

TEST_F(FreeChips, ItsRepliesArriveWhileTheEventIsOnTop) {
  engine::store::setString("key_click_app_free", "app1|");
  host.installedPackages = {"app1"};
  open();
  openEvent();
  listApps({"app1"});
  player.back();
  player.tap("app1");
  EXPECT_THAT(server.nextRequest(), IsRequest(SubCommand::ClaimFreeCoin));

  openEvent();
  server.sends(SubCommand::ClaimFreeCoin, Payload().i32(-1).text("Thử lại sau"));
  player.back();
  player.tap("app1");
  EXPECT_THAT(server.nextRequest(), IsRequest(SubCommand::ClaimFreeCoin));
}

TEST_F(FreeChips, SharingSendsAnEscapedLinkAndLeavesTheDialogOpen) {
  controller().shareLink = "http://portal.test/get?from=share";
  controller().shareReward = 1'500;
  controller().player.setNick("a&b=c");
  open();
  controller().deviceId = "x y";
  player.tap("Chia sẻ app nhận thưởng");
  EXPECT_TRUE(player.seesPartOfText("nhận được 1.500 Coins"));
  tick();
  player.tap("Chia sẻ");
  EXPECT_THAT(host.takeCalls(),
              ElementsAre("sendToOther(http://portal.test/get?from=share&nick=a%26b%3Dc&deviceid=x%20y)"));

  player.tap("Huỷ bỏ");
  tick();
  EXPECT_FALSE(player.sees("Chia sẻ"));
  player.back();
  EXPECT_TRUE(isBackHome());
}

TEST_F(FreeChips, RatingIsAboutThisAppAlsoAfterAnotherTextHasShown) {
  controller().rateOtherApp = true;
  controller().rateAppPackage = "own.app";
  controller().rateComments = "Hay|";
  open();
  player.tap("Rate app nhận thưởng");
  controller().addDialog("Tin mới");
  closeMessage("Tin mới");
  EXPECT_THAT(host.takeCalls(), IsEmpty());
  player.tap("Copy Comment");
  EXPECT_THAT(host.takeCalls(), ElementsAre("addPkWithCm(own.app, Hay nick_me)"));
}

TEST_F(FreeChips, TheEventHasNoFormUntilItsInfoComes) {
  open();
  openEvent();
  server.sends(SubCommand::BestEventInfo, Payload().i32(-1).text("Đã đóng"));
  expectToast("Đã đóng");
  controller().addDialog("Tin mới");
  closeMessage("Tin mới");
  EXPECT_TRUE(player.sees("Vui lòng chờ ..."));
  EXPECT_FALSE(player.sees("Tham gia"));

  player.tap(picture::CloseButton);
  EXPECT_TRUE(player.sees("Like Fanpage"));
  EXPECT_EQ(controller().screenId, ScreenId::FreeChips);
}

TEST_F(FreeChips, ASecondInfoReplacesTheFirstAndItsSumsPass32Bits) {
  open();
  openEvent();
  describeEvent(1'000);
  EXPECT_TRUE(player.sees("3.000 Chip"));
  const auto labels = player.labels().size();

  describeEvent(50'000, 100'000);
  EXPECT_TRUE(player.sees("5.000.000.000 Chip"));
  EXPECT_EQ(player.labels().size(), labels);
  player.fling({400, 150}, {400, 280});
  EXPECT_TRUE(player.waitsFor("Giải thưởng: 4.500.000.000 Chip"));
}

TEST_F(FreeChips, AnEntryIsCheckedThenSentOnce) {
  open();
  openEvent();
  describeEvent(Balance + 1);
  enterNumber("");
  expectToast("Tài khoản của bạn không đủ để tham gia.");
  describeEvent(Balance);
  enterNumber("");
  expectToast("Vui lòng nhập số tham dự.");
  enterNumber("-1");
  expectToast("Bạn chỉ được phép nhập kí tự số.");
  EXPECT_THAT(server.takeRequests(), IsEmpty());

  enterNumber("089");
  enterNumber("12");
  expectToast(PleaseWait);
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(SubCommand::JoinBestEvent, Payload().i32(8))));
  server.sends(SubCommand::JoinBestEvent, Payload().i32(-1).text("Số này đã đủ"));
  enterNumber("12");
  EXPECT_THAT(server.nextRequest(), IsRequest(SubCommand::JoinBestEvent, Payload().i32(12)));
  server.sends(SubCommand::JoinBestEvent, Payload().i32(0).text("Đã nhận số").i32(Balance));
  closeMessage("Đã nhận số");
  EXPECT_EQ(controller().ownInfo().money, 0);
}

}  // namespace
