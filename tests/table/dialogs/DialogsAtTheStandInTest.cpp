#include "shop/topup/NapXuLayer.h"
#include "table/dialogs/DetailUserPlay.h"
#include "table/dialogs/InviteMeDialog.h"
#include "table/dialogs/ToDialog.h"
#include "tests/support/TableTest.h"

namespace {

using support::Player;

void tapGuest(Player& player) { player.tap(table().seated().at(1)->position()); }

void openTableMenu(Player& player) {
  player.tap(picture::TableMenuButton);
  player.advance(0.5F);
}

/// Something that can be open at a table, and how the master opens it.
struct Opening {
  std::string name;
  std::function<void(Player&)> open;
  std::function<bool(const Player&)> shows;
};

void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.name; }

auto text(std::string_view caption) {
  return [caption](const Player& player) { return player.sees(caption); };
}

auto image(Picture picture) {
  return [picture](const Player& player) { return player.seesPicture(picture); };
}

auto button(Picture look) {
  return [look](Player& player) { player.tap(look); };
}

auto menuRow(std::string_view caption) {
  return [caption](Player& player) {
    openTableMenu(player);
    player.tap(caption);
  };
}

auto seatEntry(Picture entry) {
  return [entry](Player& player) {
    tapGuest(player);
    player.tap(entry);
  };
}

std::vector<Opening> openings() {
  const auto typeBet = [](Player& player) {
    menuRow("Đặt cược")(player);
    player.tap(Point{400, 309});
  };
  const auto betNothing = [](Player& player) {
    menuRow("Đặt cược")(player);
    player.tap("Đồng ý");
  };
  const auto raise = [](Player&) { table().openDialog(make<ToDialog>(50'000, 1000, [](std::int64_t) {})); };
  const auto getInvited = [](Player&) { controller().addDialogYesNo({"thuha92", 2, 5, "Bình dân", 2000}); };
  return {{"menu", openTableMenu, text("Âm thanh")},
          {"bet", menuRow("Đặt cược"), image(picture::BetSliderTrack)},
          {"keyboard", typeBet, text("ABC")},
          {"minimum", betNothing, text("Đóng")},
          {"password", menuRow("Mật khẩu"), text("ĐẶT MẬT KHẨU")},
          {"leave", [](Player& player) { player.back(); }, text("Bạn muốn rời bàn chơi?")},
          {"chat", button(picture::ChatButton), text("Space")},
          {"topup", button(picture::TopUpButton), [](const Player&) { return controller().NapXuScreen != nullptr; }},
          {"raise", raise, image(picture::AmountPanel)},
          {"seat", tapGuest, image(picture::SeatKickButton)},
          {"emoticons", seatEntry(picture::SeatEmoticonButton), image(picture::EmoticonPanel)},
          {"details", seatEntry(picture::SeatInfoButton), text("Thêm bạn")},
          {"invite", button(picture::InviteSeatButton), text("MỜI")},
          {"invited", getInvited, text("Từ chối tất cả")}};
}

class DialogsAtTheStandIn : public StandInTableTest {
 protected:
  /// The master of a table at which one computer player sits.
  void sitAsMaster() {
    ASSERT_NO_FATAL_FAILURE(sitDown(GameId::Phom, [](standin::TableListing& listing) { listing.players = 0; }));
    ASSERT_TRUE(player.advanceUntil([] { return table().seated().size() == 2; }));
    ASSERT_TRUE(server.settle());
  }

  void expectWorkingLobby() {
    ASSERT_TRUE(controller().isLobbyCurrent());
    EXPECT_TRUE(controller().dialogStack.empty());
    EXPECT_FALSE(controller().childByTag(tag::Cover));
    EXPECT_FALSE(DetailUserPlay::isShow);
    ASSERT_NO_FATAL_FAILURE(sitDown(GameId::Xam));
    player.back();
    EXPECT_TRUE(player.sees("Bạn muốn rời bàn chơi?"));
  }
};

TEST_F(DialogsAtTheStandIn, AnInvitedPlayerSitsDown) {
  ASSERT_NO_FATAL_FAILURE(sitAsMaster());
  player.tap(picture::InviteSeatButton);
  ASSERT_TRUE(server.settle());
  const InviteUser guest = controller().inviteRoomList.at(0);
  player.tap(guest.shortName());
  player.screenshot("table-invite-ticked");
  player.tap("MỜI");
  EXPECT_TRUE(player.advanceUntil([&] { return table().seatOf(guest.nick) != nullptr; }));
}

TEST_F(DialogsAtTheStandIn, AnAcceptedInvitationLeadsToThatTable) {
  ASSERT_NO_FATAL_FAILURE(openTableList());
  ASSERT_TRUE(player.advanceUntil([&] { return player.find<InviteMeDialog>() != nullptr; }, 60));
  player.screenshot("table-list-invited");
  player.tap("Đồng ý");
  ASSERT_TRUE(player.advanceUntil([] { return controller().tableLayer != nullptr; }));
  EXPECT_EQ(table().tableId, serverTable().id());
}

TEST_F(DialogsAtTheStandIn, ATopUpScreenLeftForAnInvitationDoesNotComeBackWithTheList) {
  ASSERT_NO_FATAL_FAILURE(openTableList());
  controller().showChargeMoneyScreen();
  ASSERT_TRUE(player.find<NapXuLayer>());
  ASSERT_TRUE(player.advanceUntil([&] { return player.find<InviteMeDialog>() != nullptr; }, 60));
  player.tap("Đồng ý");
  ASSERT_TRUE(player.advanceUntil([] { return controller().tableLayer != nullptr; }));

  player.back();
  player.tap("Đồng ý");
  ASSERT_TRUE(player.advanceUntil([] { return !controller().tableLayer; }));
  EXPECT_FALSE(player.find<NapXuLayer>());
}

class WithADialogOpen : public DialogsAtTheStandIn, public testing::WithParamInterface<Opening> {
 protected:
  void SetUp() override {
    DialogsAtTheStandIn::SetUp();
    ASSERT_NO_FATAL_FAILURE(sitAsMaster());
    GetParam().open(player);
    ASSERT_TRUE(server.settle());
    ASSERT_TRUE(GetParam().shows(player));
  }
};

TEST_P(WithADialogOpen, AKickLeavesAWorkingLobby) {
  player.screenshot("table-dialog-" + GetParam().name);
  server.session().send(standin::Command::Kick, Payload().i8(1));
  serverTable().close();
  server.session().feature<standin::Rooms>().sendTables();
  ASSERT_TRUE(player.advanceUntil([] { return !controller().tableLayer; }));
  ASSERT_TRUE(server.settle());

  player.tap("Đóng");
  if (player.find<InviteMeDialog>()) player.tap("Từ chối");  // an invitation does not go with the table
  EXPECT_FALSE(GetParam().shows(player));
  ASSERT_NO_FATAL_FAILURE(backToTheLobby());
  expectWorkingLobby();
}

TEST_P(WithADialogOpen, ALogOutLeavesAWorkingLobby) {
  controller().logOut();
  ASSERT_TRUE(player.advanceUntil([] { return controller().screenId == ScreenId::Login; }));
  player.advance(1);
  EXPECT_FALSE(GetParam().shows(player));

  ASSERT_NO_FATAL_FAILURE(signIn("me"));
  expectWorkingLobby();
}

INSTANTIATE_TEST_SUITE_P(Table, WithADialogOpen, testing::ValuesIn(openings()), testing::PrintToStringParamName());

}  // namespace
