#include "shop/ShopLayer.h"
#include "tests/shop/ShopTest.h"

namespace {

using testing::IsEmpty;

constexpr auto Question = "Bạn có muốn mua avatar này không?";

class AvatarShop : public ShopTest {
 protected:
  void open() {
    Util::addShopScreen(home);
    player.frame();
  }

  /// Each group is given by its size. Item i of group g has the id `firstId` + 100g + i, and costs 1000 times that.
  void listAvatars(const std::vector<int>& groups, int firstId = 10) {
    Payload list;
    list.i16(std::ssize(groups));
    for (const int size : groups) {
      list.i16(size);
      for (int id = firstId; id < firstId + size; ++id) list.i16(id).text("name").i64(id * 1000).i32(30);
      firstId += 100;
    }
    server.sends(Command::ListAvatar, list);
  }
};

TEST_F(AvatarShop, ASecondTapAsksAndYesBuys) {
  open();
  EXPECT_TRUE(controller().childByTag(tag::Loading));
  listAvatars({12, 2});
  EXPECT_TRUE(player.sees("(Hạn dùng: 30 ngày)"));
  EXPECT_FALSE(player.sees("110.000"));

  player.tap("13.000");
  EXPECT_FALSE(player.sees(Question));
  EXPECT_EQ(player.countPictures(picture::AvatarSelection), 1);
  player.tap("13.000");
  player.tap("Không");
  tick();
  EXPECT_THAT(server.takeRequests(), IsEmpty());

  player.tap("13.000");
  player.tap("Có");
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::BuyAvatar, Payload().i16(13).i8(0)));
  server.sends(Command::BuyAvatar, Payload().i8(1).i16(13).i8(2));
  closeMessage("Bạn đã mua thành công!");
  EXPECT_EQ(controller().ownInfo().avatarId, 13);
  EXPECT_EQ(controller().ownInfo().avatarGroup, 2);
  EXPECT_TRUE(controller().isUpdateAvatar);
}

TEST_F(AvatarShop, YesBuysWhatWasAskedAboutEvenIfTheListChanged) {
  open();
  listAvatars({3});
  player.tap("10.000");
  EXPECT_TRUE(player.sees(Question));
  listAvatars({3}, 70);
  player.tap("Có");
  EXPECT_THAT(server.nextRequest(), IsRequest(Command::BuyAvatar, Payload().i16(10).i8(0)));

  server.sends(Command::BuyAvatar, Payload().i8(0).text("Không đủ chip"));
  closeMessage("Không đủ chip");
  EXPECT_EQ(controller().ownInfo().avatarId, -1);
}

TEST_F(AvatarShop, AListRefillsOnlyItsOwnGroupsAndOnlyWhileTheShopIsOpen) {
  const auto sizes = [] {
    std::vector<std::size_t> result;
    for (const auto& group : controller().itemGroups) result.push_back(group.size());
    return result;
  };
  open();
  listAvatars({1, 2, 3, 4, 5});
  listAvatars({0});
  player.back();
  listAvatars({7});
  EXPECT_THAT(sizes(), testing::ElementsAre(0, 2, 3, 4));
  EXPECT_EQ(controller().itemGroups[3][0].groupIndex, 3);
}

TEST_F(AvatarShop, TopUpOpensOverItAndClosingFreesBoth) {
  server.sends(Command::SmsList, Payload().i8(0));
  const auto before = engine::Counted::liveCount();
  open();
  listAvatars({3});
  player.tap(picture::TopUpButton);
  EXPECT_TRUE(player.sees("Payment"));
  player.back();
  EXPECT_FALSE(player.sees("Payment"));
  EXPECT_TRUE(player.sees("CỬA HÀNG"));

  player.tap(picture::BackButton);
  tick();
  EXPECT_TRUE(isBackHome());
  EXPECT_EQ(engine::Counted::liveCount(), before);
}

}  // namespace
