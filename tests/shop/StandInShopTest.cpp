#include "controller/RunTextLayer.h"
#include "engine/Store.h"
#include "shop/topup/NapXuLayer.h"
#include "tests/support/TableTest.h"

namespace {

/// The real lobby and the stand-in.
class ShopAtTheStandIn : public StandInTableTest {
 protected:
  void enter(Picture button) {
    signIn();
    awaitEndOfWelcome();
    player.tap(button);
  }

  /// The notice line would lie over every title.
  void awaitEndOfWelcome() {
    player.advanceUntil([] { return !controller().runTextLayer->isRunning; }, 20);
  }

  // The server must settle first, or the picture could catch a screen still waiting for its
  // answer.
  void photograph(const std::string& name) {
    EXPECT_TRUE(server.settle());
    player.screenshot("shop-" + name);
  }

  void closeMessage(std::string_view start) {
    EXPECT_TRUE(server.settle());
    EXPECT_TRUE(player.seesPartOfText(start)) << start;
    player.tap("Đóng");
    tick();
  }

  // Comparing with the portal's own record catches chips that were credited on one side only.
  void leaveToTheLobby() {
    player.back();
    EXPECT_TRUE(controller().isLobbyCurrent());
    EXPECT_EQ(controller().ownInfo().money, server.portal().open("an").money);
  }

  // The opener is remembered by address: Back has to return to that very layer, with its controls
  // enabled again, not to a fresh copy.
  void visitTopUp(Picture button) {
    BaseLayer* opener = controller().current;
    player.tap(button);
    EXPECT_TRUE(player.find<NapXuLayer>());
    player.back();
    EXPECT_EQ(controller().current.get(), opener);
    EXPECT_FALSE(opener->controlDisabled);
  }
};

TEST_F(ShopAtTheStandIn, ChipsAreBoughtInTheStoreAndByCard) {
  enter(picture::LobbyTopUpButton);
  photograph("sms");
  player.tap(picture::RatesButton);
  photograph("rates");
  player.back();

  player.tap(picture::ChannelStore);
  photograph("store");
  // The number in the purchase call is the row of the price, counted from 0, so $ 2.99 gives 1.
  player.tap("$ 2.99");
  EXPECT_TRUE(server.settle());
  EXPECT_THAT(host.takeCalls(), testing::Contains("purchase(GD000001, 1)"));
  RecordingHost::finishPurchase("GD000001", 1);
  closeMessage("Nạp thành công!");

  player.tap(picture::ChannelMobifone);
  photograph("card");
  player.tap("Nhập mã thẻ");
  player.type("123456789012");
  // Enter in the code field moves on to the serial, and Enter there submits the card.
  player.pressEnter();
  player.type("20004518");
  photograph("card-typing");
  player.pressEnter();
  closeMessage("Nạp thành công!");
  leaveToTheLobby();
}

TEST_F(ShopAtTheStandIn, AnAvatarIsBought) {
  enter(picture::ShopButton);
  photograph("avatars");
  player.tap(Point{96, 290});
  photograph("avatar-question");
  player.tap("Có");
  closeMessage("Bạn đã mua thành công!");
  EXPECT_EQ(controller().ownInfo().avatarId, server.portal().open("an").avatarId);
  leaveToTheLobby();
}

TEST_F(ShopAtTheStandIn, FreeChipsAreClaimedAndTheEventIsJoined) {
  enter(picture::FreeChipsButton);
  photograph("free-chips");
  for (const auto& [task, name] : {std::pair{"Chia sẻ app nhận thưởng", "share"}, {"Rate app nhận thưởng", "rate"}}) {
    player.tap(task);
    photograph(name);
    player.back();
    tick();
  }

  player.tap("Sự kiện nhất ăn tất");
  photograph("event");
  player.tap("Nhập số tham dự");
  player.type("68");
  photograph("event-typing");
  player.pressEnter();
  player.tap("Tham gia");
  closeMessage("Bạn đã tham gia với số 68.");
  player.back();

  player.drag({520, 100}, {520, 300});
  photograph("free-chips-apps");
  player.tap("Cài đặt Diều Gió");
  player.tap("Đồng ý");
  tick();
  // The first tap only leads to the install question. Once the host reports the package as
  // installed, tapping the same task claims the reward.
  host.installedPackages = {"example.dieugio"};
  player.tap("Cài đặt Diều Gió");
  closeMessage("Bạn nhận được 30.000 chip.");
  leaveToTheLobby();
}

TEST_F(ShopAtTheStandIn, TopUpOpensFromTheRoomList) {
  openRoomList(GameId::Phom);
  visitTopUp(picture::LobbyTopUpButton);
  // With a single login the top-up screen opens with the store alone, which the picture records.
  controller().loginCount = 1;
  awaitEndOfWelcome();
  player.tap(picture::LobbyTopUpButton);
  photograph("store-only");
}

TEST_F(ShopAtTheStandIn, TopUpOpensFromTheTableList) {
  openTableList(GameId::Phom);
  visitTopUp(picture::LobbyTopUpButton);
}

TEST_F(ShopAtTheStandIn, TopUpOpensFromATable) {
  sitDown(GameId::TienLenMienNam);
  visitTopUp(picture::TopUpButton);
}

TEST_F(ShopAtTheStandIn, AStoredPurchaseIsSentAgainAtLoginAndRemovedByItsAnswer) {
  // Entries are split by semicolons and fields by commas, with the nick third and the key fourth.
  // The list must be stored before signing in, because login triggers the sending. K1 belongs to
  // another player, so it is neither sent nor removed.
  engine::store::setString("mylistiapvalidate", "1,-1,hoang,K1,X,Y;1,-1,an,K2,X,Y");
  signIn();
  EXPECT_THAT(server.requests, testing::Contains(IsRequest(SubCommand::ValidatePurchase,
                                                           Payload().text("K2").text("X").text("Y").i8(0))));
  EXPECT_EQ(engine::store::getString("mylistiapvalidate"), "1,-1,hoang,K1,X,Y");
}

}  // namespace
