/*
 * Describes the screens and dialogs that tests can visit, each as a name, the steps that lead
 * there and a sign that it shows. Steps and signs are small functions, some plain and some made by
 * helpers that bind a caption, picture, message or game. The lists by area are joined on first use
 * into one, from which callers take all places or one by name. Place::reach runs the steps in
 * order on one Visit, each from where the last left off, and then waits for the sign.
 */
#include "tests/support/Places.h"

#include <algorithm>

#include "Base/GenericDialogs.h"
#include "lobby/EarnMoneyDialog.h"
#include "lobby/MainLayer.h"
#include "lobby/NewDialog.h"
#include "lobby/lists/DatMatKhauDialog.h"
#include "lobby/login/DangKyLayer.h"
#include "lobby/login/PolicyScreen.h"
#include "shop/ShopLayer.h"
#include "shop/free/EventBestScreen.h"
#include "shop/free/FreeScreen.h"
#include "shop/free/OtherGameLayer.h"
#include "shop/free/ShareAppDialog.h"
#include "shop/topup/BoxNapGoogleLayer.h"
#include "shop/topup/NapXuLayer.h"
#include "shop/topup/ScreenTyGiaLayer.h"
#include "sidegames/football/BettingDialog.h"
#include "sidegames/football/BettingScreen.h"
#include "sidegames/football/FootballScreen.h"
#include "sidegames/football/HelpFootballScreen.h"
#include "sidegames/football/HistoryFootballScreen.h"
#include "sidegames/lottery/BettingXSScreen.h"
#include "sidegames/lottery/DateDialog.h"
#include "sidegames/lottery/HistoryXSScreen.h"
#include "sidegames/slot/HelpSlotDialog.h"
#include "sidegames/slot/LineDialog.h"
#include "sidegames/slot/SlotMachine.h"
#include "social/dialogs/LikeFanpageDialog.h"
#include "social/dialogs/MoneyDialog.h"
#include "social/dialogs/TransMoneyDialog.h"
#include "social/leaderboard/BangXepHanglayer.h"
#include "social/profile/AchievementLayer.h"
#include "social/profile/AssetsLayer.h"
#include "social/profile/ChangePassWorldLayer.h"
#include "table/dialogs/ToDialog.h"
#include "table/widgets/OutOfTableDialog.h"

namespace support {
namespace {

using Step = Place::Step;
using Sign = Place::Sign;
using Places = std::vector<Place>;

// Steps

Step tap(auto target) {
  // The target is copied, because the step runs long after this call. A caption given as a literal
  // is held as a pointer, which stays good for the whole program.
  return [target](Visit& visit) { visit.tap(target); };
}

Step receive(Kind kind, const Payload& fields) {
  return [=](Visit& visit) { visit.receive(kind, fields); };
}

Step invitation() { return receive(Command::Invite, Payload().text("thuha92").i16(2).i16(5).text("Bàn 5").i64(2000)); }

void lobby(Visit& visit) { visit.signIn("me"); }
void rooms(Visit& visit) { visit.openRoomList(); }
void tables(Visit& visit) { visit.openTableList(); }
void back(Visit& visit) { visit.player.back(); }

Step sideGame(Picture emblem) {
  return [emblem](Visit& visit) {
    // The finger goes 450 units to the left and rests before it lifts. A tap aims at where the
    // emblem is at that moment, so the half second has to come before it.
    visit.player.drag({700, 240}, {250, 240});
    visit.player.advance(0.5F);
    visit.player.tap(emblem);
    visit.player.advance(1);
    visit.server.settle();
  };
}

Step seat(GameId game) {
  return [game](Visit& visit) {
    visit.sitDown(game);
    visit.server.settle();
  };
}

void deal(Visit& visit) {
  visit.player.tap("Sẵn sàng");
  // The limit is 30 stepped seconds, but the wait ends as soon as the hand has a card. A failed
  // assertion leaves only this function; Place::reach notices it and stops.
  ASSERT_TRUE(visit.player.advanceUntil([] { return !seatOf("me").handCards.empty(); }, 30));
  visit.player.advance(2);
}

/// Of a table at which one computer player sits.
void master(Visit& visit) {
  // The listing is changed before the player sits down. If sitting down fails, nothing after it
  // may run, since table() is asked next. The wait for two at the table matters to guest, which
  // takes the second.
  ASSERT_NO_FATAL_FAILURE(visit.sitDown(GameId::Phom, [](standin::TableListing& listing) { listing.players = 0; }));
  ASSERT_TRUE(visit.player.advanceUntil([] { return table().seated().size() == 2; }));
  visit.server.settle();
}

void watcher(Visit& visit) {
  visit.sitDown(GameId::TienLenMienNam, [](standin::TableListing& listing) { listing.isPlaying = true; });
  visit.player.advance(2);
}

// Index 1 is the second at the table, so master has to run before this.
void guest(Visit& visit) { visit.tap(table().seated().at(1)->position()); }

void raiseDialog(Visit&) {
  // Opened directly, with no game needed to bring it up. The callback does nothing, so an amount
  // chosen here goes nowhere.
  table().openDialog(make<ToDialog>(50'000, 1000, [](std::int64_t) {}));
}

void allInQuestion(Visit&) {
  table().openDialog(make<OutOfTableDialog>(OutOfTableDialog::Kind::AllIn, [] {}));
}

// Nothing in the lobby leads to these two any more, but the screens are kept.
void otherGames(Visit&) { controller().mainScreen->openScreen(make<OtherGameLayer>()); }
void likePage(Visit&) { LikeFanpageDialog::open(); }

void invitedAtTheTable(Visit&) { controller().addDialogYesNo({"thuha92", 2, 5, "Bình dân", 2000}); }

void lockedTable(Visit& visit) {
  // Changes the server's own data, then sends the list again so that the client learns of the
  // password before the tap. Both front() calls need a room with a table in it. The tap goes by
  // position, so it must follow the layout of the list.
  visit.server.session().feature<standin::Rooms>().all().front().tables.front().password = "1234";
  visit.server.session().feature<standin::Rooms>().sendTables();
  visit.server.settle();
  visit.tap(Point{157, 340});
}

// Types the stake and confirms it before turning. There is no wait after the last tap, so the step
// ends when the machine has only just been started.
void spin(Visit& visit) {
  visit.tap(picture::SlotBetButton);
  visit.player.type("200");
  visit.player.pressEnter();
  visit.player.tap("Quay");
}

// Signs

Sign text(std::string_view caption) {
  // Holds a view, not a copy: the caption must be a literal or something else that outlives the
  // list of places.
  return [caption](const Player& player) { return player.sees(caption); };
}

Sign image(Picture picture) {
  return [picture](const Player& player) { return player.seesPicture(picture); };
}

// Lets a sign be written as a<OkDialog>. The search goes by dynamic_cast, so a derived class
// counts too: a<BaseDialog> accepts a dialog of whatever class builds on it.
template <class Node>
bool a(const Player& player) {
  return player.find<Node>() != nullptr;
}

bool luckyDrawPlays(const Player&) { return controller().childByTag(tag::LuckyDraw) != nullptr; }

// The places

Places loginPlaces() {
  // The first entry has no steps, so a visit must begin at the login screen, and the others here
  // start from there without signing in.
  return {{"login", {}, text("Chơi ngay")},
          {"loginKeyboard", {tap("Tài khoản")}, text("Space")},
          {"loginIncomplete", {tap("Đăng nhập")}, a<OkDialog>},
          {"registration", {tap("Đăng ký")}, a<DangKyLayer>},
          {"policy", {tap(PolicyScreen::Title)}, a<PolicyScreen>},
          {"forgottenPassword", {tap("Quên mật khẩu")}, a<DatMatKhauDialog>},
          {"customerCare", {tap(picture::CustomerCareButton)}, a<CallHelpDialog>},
          {"newVersion",
           {receive(Command::UpdateVersion, Payload().i8(0).text("http://example.org/").text("Cập nhật?"))},
           text("Cập nhật?")}};
}

Places lobbyPlaces() {
  // The sign looks for words that the message itself carries, so it holds only when they have
  // reached the screen. Several entries below work in this way.
  const Step tabs = receive(SubCommand::TabDialog, Payload().i32(1).text("Sự kiện").text("Nhân đôi chip."));
  return {{"lobby", {lobby}, a<MainLayer>},
          {"news", {lobby, tap(picture::NewsButton)}, a<NewDialog>},
          {"dropDown", {lobby, receive(SubCommand::NoticeInvite, Payload().text(""))}, a<EarnMoneyDialog>},
          {"tabs", {lobby, tabs}, text("Nhân đôi chip.")},
          {"serverText", {lobby, receive(Command::ServerMessage, Payload().text("Bảo trì"))}, text("Bảo trì")},
          {"activation",
           {lobby, receive(SubCommand::InformActive, Payload().text("Kích hoạt?").text("KH"))},
           text("Kích hoạt?")},
          {"freeChipOffer", {lobby, receive(Command::OwnMoney, Payload().i64(1000))}, a<MoneyDialog>},
          {"rateOtherApp",
           {lobby,
            receive(SubCommand::RateOffer, Payload().text("Đánh giá Vườn Sen").text("other.app").i32(2000).text(""))},
           text("Đánh giá Vườn Sen")},
          {"luckyDraw", {lobby, receive(SubCommand::Lucky, Payload().text("me").text("me trúng lộc"))}, luckyDrawPlays},
          {"likePage", {lobby, likePage}, a<LikeFanpageDialog>},
          {"rooms", {lobby, rooms}, text("Phòng 1")},
          {"roomsTopUp", {lobby, rooms, tap(picture::LobbyTopUpButton)}, a<NapXuLayer>},
          {"tables", {lobby, tables}, image(picture::ListTable)},
          {"tablesPassword", {lobby, tables, lockedTable}, a<DatMatKhauDialog>},
          {"tablesInvited", {lobby, tables, invitation()}, text("Từ chối tất cả")}};
}

// Names such as "Minh Quân" and the words sought in that profile are not sent from here; they must
// match what the visit's server holds.
Places socialPlaces() {
  const Step friends = tap(picture::FriendsButton);
  const Step profile = tap(Point{50, 50});
  return {{"friends", {lobby, friends}, image(picture::AddFriendButton)},
          {"friendsKeyboard", {lobby, friends, tap("Message")}, text("Space")},
          {"friendsAdd", {lobby, friends, tap(picture::AddFriendButton)}, text("Nhập tên bạn bè")},
          {"friendsDelete", {lobby, friends, tap(picture::DeleteButton)}, text("Có")},
          {"friendsTransfer", {lobby, friends, tap(picture::TransferButton)}, a<TransMoneyDialog>},
          {"friendsProfile", {lobby, friends, tap("Minh Quân")}, text("Chơi vui là chính")},
          {"mail", {lobby, tap(picture::MailButton)}, text("HỘP THƯ ĐI")},
          {"feedback", {lobby, tap("Góp ý")}, text("TẠO MỚI")},
          {"transfer", {lobby, tap(picture::TransferButton)}, a<TransMoneyDialog>},
          {"leaderboard", {lobby, tap(picture::LeaderboardButton)}, a<BangXepHanglayer>},
          {"profile", {lobby, profile}, text("Lưu")},
          {"profileStatistics", {lobby, profile, tap("THÀNH TÍCH")}, a<AchievementLayer>},
          {"profileItems", {lobby, profile, tap("TÀI SẢN")}, a<AssetsLayer>},
          {"profilePassword", {lobby, profile, tap("ĐỔI MẬT KHẨU")}, a<ChangePassWorldLayer>}};
}

// topUpOffer goes through no shop step, as the server's notice raises its question in the lobby.
// freeChipsRate settles for a BaseDialog of whatever kind.
Places shopPlaces() {
  const Step shop = tap(picture::ShopButton);
  const Step topUp = tap(picture::LobbyTopUpButton);
  const Step freeChips = tap(picture::FreeChipsButton);
  return {{"shop", {lobby, shop}, a<ShopLayer>},
          {"shopQuestion", {lobby, shop, tap(Point{96, 290})}, text("Có")},
          {"topUp", {lobby, topUp}, a<NapXuLayer>},
          {"topUpRates", {lobby, topUp, tap(picture::RatesButton)}, a<ScreenTyGiaLayer>},
          {"topUpStore", {lobby, topUp, tap(picture::ChannelStore)}, a<BoxNapGoogleLayer>},
          {"topUpCard", {lobby, topUp, tap(picture::ChannelMobifone), tap("Nhập mã thẻ")}, text("ABC")},
          {"topUpOffer", {lobby, receive(SubCommand::NoticeCharge, Payload().text("Khuyến mãi"))}, a<YesNoDialog>},
          {"freeChips", {lobby, freeChips}, a<FreeScreen>},
          {"freeChipsShare", {lobby, freeChips, tap("Chia sẻ app nhận thưởng")}, a<ShareAppDialog>},
          {"freeChipsRate", {lobby, freeChips, tap("Rate app nhận thưởng")}, a<BaseDialog>},
          {"freeChipsEvent", {lobby, freeChips, tap("Sự kiện nhất ăn tất")}, a<EventBestScreen>},
          {"otherGames", {lobby, otherGames}, a<OtherGameLayer>}};
}

// Longer entries build on shorter ones: footballAmount opens the game, then taps "Sao Mai", then
// "3.40", and each tap needs the screen that the one before it opened.
Places sideGamePlaces() {
  const Step slot = tap(picture::SlotEntry);
  const Step football = sideGame(picture::EmblemFootball);
  const Step lottery = sideGame(picture::EmblemLottery);
  return {{"slot", {lobby, slot}, a<SlotMachine>},
          {"slotSpinning", {lobby, slot, spin}, a<SlotMachine>},
          {"slotHelp", {lobby, slot, tap(picture::SlotHelpButton)}, a<HelpSlotDialog>},
          {"slotLines", {lobby, slot, tap(picture::SlotLinesButton)}, a<LineDialog>},
          {"football", {lobby, football}, a<FootballScreen>},
          {"footballBoard", {lobby, football, tap("Sao Mai")}, a<BettingScreen>},
          {"footballAmount", {lobby, football, tap("Sao Mai"), tap("3.40")}, a<BettingDialog>},
          {"footballRules", {lobby, football, tap("Sao Mai"), tap(picture::HelpButton)}, a<HelpFootballScreen>},
          {"footballHistory", {lobby, football, tap("Lịch sử")}, a<HistoryFootballScreen>},
          {"lottery", {lobby, lottery}, text("Miền Trung")},
          {"lotteryBet", {lobby, lottery, tap("Cược vui")}, a<BettingXSScreen>},
          {"lotteryDate", {lobby, lottery, tap("Chọn ngày")}, a<DateDialog>},
          {"lotteryHistory", {lobby, lottery, tap("Lịch sử")}, a<HistoryXSScreen>}};
}

// Apart from tableWatching, each entry begins with master, so that there is a table with a second
// player before something is tapped or opened.
Places tableDialogPlaces() {
  const Step menu = tap(picture::TableMenuButton);
  return {{"tableMenu", {master, menu}, text("Âm thanh")},
          {"tableBet", {master, menu, tap("Đặt cược")}, image(picture::BetSliderTrack)},
          {"tableBetKeyboard", {master, menu, tap("Đặt cược"), tap(Point{400, 309})}, text("ABC")},
          {"tableBetTooLow", {master, menu, tap("Đặt cược"), tap("Đồng ý")}, a<OkDialog>},
          {"tablePassword", {master, menu, tap("Mật khẩu")}, text("ĐẶT MẬT KHẨU")},
          {"tableLeave", {master, back}, text("Bạn muốn rời bàn chơi?")},
          {"tableChat", {master, tap(picture::ChatButton)}, text("Space")},
          {"tableTopUp", {master, tap(picture::TopUpButton)}, a<NapXuLayer>},
          {"tableRaise", {master, raiseDialog}, image(picture::AmountPanel)},
          {"tableAllIn", {master, allInQuestion}, text("Bạn có muốn tố tất cả?")},
          {"tableSeatMenu", {master, guest}, image(picture::SeatKickButton)},
          {"tableEmoticons", {master, guest, tap(picture::SeatEmoticonButton)}, image(picture::EmoticonPanel)},
          {"tableDetails", {master, guest, tap(picture::SeatInfoButton)}, text("Thêm bạn")},
          {"tableInvite", {master, tap(picture::InviteSeatButton)}, text("MỜI")},
          {"tableInvited", {master, invitedAtTheTable}, text("Từ chối tất cả")},
          {"tableWatching", {watcher}, a<CardTable>}};
}

Places gamePlaces() {
  // The names go by position and must keep the order of AllGames, which the compiler does not
  // check. A game added there without a name here gets an empty one, so its places are called just
  // "Seated" and "Dealt"; with fewer games than names this does not compile.
  const std::string names[std::size(AllGames)] = {"tlmn",  "tlmb",   "tlmnt", "sam", "phom",
                                                  "bacay", "baicao", "lieng", "xito"};
  Places all;
  for (std::size_t i = 0; i < std::size(AllGames); ++i) {
    all.push_back({names[i] + "Seated", {seat(AllGames[i])}, a<CardTable>});
    all.push_back({names[i] + "Dealt", {seat(AllGames[i]), deal}, a<CardTable>});
  }
  return all;
}

}  // namespace

void Place::reach(Visit& visit) const {
  // A step that fails fatally ends the trip, with the place named. A tap that finds no target
  // fails without being fatal, so the later steps still run.
  for (const Step& step : steps) ASSERT_NO_FATAL_FAILURE(step(visit)) << "on the way to " << name;
  // Allows 2 stepped seconds for the place to appear; a sign that already holds costs none. A
  // failure returns only to the caller, which has to check for it.
  ASSERT_TRUE(visit.player.advanceUntil([&] { return shows(visit.player); }, 2)) << name << " does not show";
}

void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

const std::vector<Place>& places() {
  // Built once, at the first call, and constant from then on, so references into it stay good
  // until the program ends.
  static const Places all = [] {
    Places joined;
    for (const auto group :
         {loginPlaces, lobbyPlaces, socialPlaces, shopPlaces, sideGamePlaces, tableDialogPlaces, gamePlaces}) {
      std::ranges::move(group(), std::back_inserter(joined));
    }
    return joined;
  }();
  return all;
}

// Takes the first match, so names have to be unique. An unknown name throws instead of yielding an
// empty place.
const Place& placeNamed(std::string_view name) {
  const auto found = std::ranges::find(places(), name, &Place::name);
  if (found == places().end()) throw std::out_of_range("no place is named " + std::string(name));
  return *found;
}

}  // namespace support
