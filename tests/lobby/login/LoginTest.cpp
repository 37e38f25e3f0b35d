#include "Base/TextUtil.h"
#include "controller/Settings.h"
#include "engine/Files.h"
#include "engine/Store.h"
#include "lobby/MainLayer.h"
#include "tests/lobby/login/LoginFixture.h"

namespace {

namespace files = engine::files;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using Login = LoginFixture;

constexpr std::string_view NotYetText = "Chức năng này đang trong quá trình phát triển.";

std::string stored(std::string_view name) { return files::read(files::writablePath() / name).value_or(""); }
void store(std::string_view name, std::string_view content) { files::write(files::writablePath() / name, content); }

auto isGuestLoginOf(const std::string& deviceId) {
  return ElementsAre(IsRequest(Command::Hello, Payload().text("ANDROID").text(deviceId)), IsRequest(Command::Provider),
                     IsRequest(SubCommand::PlayTrial, Payload().i32(914)));
}

TEST_F(Login, ATypedAccountLeadsToTheLobbyWithAllThatTheReplyHolds) {
  player.screenshot("login-empty");
  player.tap("Tài khoản");
  player.type("BinhAn");
  player.pressEnter();
  player.type("MatKhau9");
  player.screenshot("login-typing");
  player.pressEnter();
  EXPECT_THAT(server.takeRequests(), isLoginOf("binhan", "MatKhau9"));
  player.screenshot("login-connecting");

  server.sends(Command::Login, acceptance("binhan"));

  const auto& state = controller();
  EXPECT_TRUE(state.isLobbyCurrent());
  EXPECT_FALSE(state.menuScreen->inScene());
  EXPECT_FALSE(state.isConnecting);
  EXPECT_TRUE(state.showChargeAlert);
  const auto& info = controller().ownInfo();
  EXPECT_THAT(
      (std::array{state.imageUrlBase, info.displayName, state.rateAppPackage, state.rateComments, state.shareLink}),
      ElementsAre("http://pictures/", "Bình An", "vn.pelvano", "Hay|Vui", "http://share/"));
  EXPECT_THAT((std::vector<std::int64_t>{info.level, state.adReward, info.levelProgress, info.levelProgressMax,
                                         state.cardBonusFactor, state.slotWinRate, state.smsBonusFactor,
                                         state.shareReward, state.chipAmounts.front(), state.chipAmounts.back()}),
              ElementsAre(7, 500, 40, 90, 2, 55, 3, 2500, -1000, 8000));
  EXPECT_THAT(state.slotPayTable[1], ElementsAre(104, 105, 106, 107));
  EXPECT_THAT(host.takeCalls(), ElementsAre("onLoginSuccess(for the host)"));
  EXPECT_EQ(stored("loginCount.tmp"), "4");
}

TEST_F(Login, APurchaseThatAwaitsValidationIsSentAgain) {
  engine::store::setString("mylistiapvalidate", "1,-1,binhan,order,data,signature");
  player.tap(picture::QuickPlayButton);
  server.sends(Command::Login, acceptance("binhan"));

  EXPECT_THAT(server.takeRequests(), Contains(IsRequest(SubCommand::ValidatePurchase)));
}

TEST_F(Login, BothFieldsAreNeeded) {
  for (const auto& [account, password] : {std::pair{"", "secret"}, {"binhan", ""}}) {
    fill({account, password});
    player.tap("Đăng nhập");
    closeText("Hãy nhập tài khoản và mật khẩu");
  }
  EXPECT_EQ(server.transport.connects, 0);
}

TEST_F(Login, ARefusalShowsItsReasonAndThePlayerMayTryAgain) {
  fill({"binhan", "wrong"});
  player.tap("Đăng nhập");
  server.sends(Command::Login, Payload().i8(0).text("Sai mật khẩu."));
  tick();
  player.screenshot("login-refused");
  closeText("Sai mật khẩu.");
  server.takeRequests();
  EXPECT_EQ(stored("login.tmp"), "");

  player.tap("Đăng nhập");
  EXPECT_THAT(server.takeRequests(), isLoginOf("binhan", "wrong"));
}

TEST_F(Login, ACutOffReplyChangesNothing) {
  player.tap(picture::QuickPlayButton);
  auto bytes = acceptance("khach1").bytes();
  bytes.pop_back();
  server.sends(Command::Login, Payload().raw(bytes));

  EXPECT_TRUE(showsLoginScreen());
  EXPECT_EQ(controller().imageUrlBase, "");
  EXPECT_EQ(stored("loginCount.tmp"), "");
}

TEST_F(Login, TapsAreIgnoredForFiveSecondsOfAnUnansweredLoginButNotAfterAFailedConnect) {
  fill({"binhan", "secret"});
  const auto connectsAfterTapping = [this] {
    controller().removeLoading();
    player.tap("Đăng nhập");
    return server.transport.connects;
  };
  EXPECT_EQ(connectsAfterTapping(), 1);
  player.advance(4.5F);
  player.tap(picture::QuickPlayButton);
  EXPECT_EQ(connectsAfterTapping(), 1);

  player.advance(0.6F);
  server.transport.dial = FakeTransport::Dial::Refuse;
  EXPECT_EQ(connectsAfterTapping(), 2);
  EXPECT_EQ(connectsAfterTapping(), 3);
  player.advance(60);
  EXPECT_EQ(server.transport.connects, 3) << "the login screen does not reconnect";
  EXPECT_THAT(controller().dialogStack, IsEmpty());
}

TEST_F(Login, PlayNowSignsInByTheEndOfTheDeviceIdentifierAndIsNotRemembered) {
  const std::string lastThirty = "0123456789abcdefghij0123456789";
  host.deviceId = "";
  relaunch();
  host.deviceId = "cut-off-" + lastThirty;
  fill({"ignored", "ignored"});

  player.tap(picture::QuickPlayButton);
  EXPECT_THAT(server.takeRequests(), isGuestLoginOf(lastThirty));
  server.sends(Command::Login, acceptance("khach1"));

  EXPECT_TRUE(controller().isLobbyCurrent());
  EXPECT_EQ(stored("loginCount.tmp"), "4");
  EXPECT_EQ(stored("login.tmp"), "");
}

TEST_F(Login, ARestartSignsInByItselfOnceEvenWithSeparatorsInTheAccount) {
  logInAs("an#1#0", "Mat#Khau");
  relaunch();
  EXPECT_THAT(server.takeRequests(), isLoginOf("an#1#0", "Mat#Khau"));

  player.advance(20);
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(Login, AfterALogOutTheAccountShowsAndWaitsAndPlayNowUsesIt) {
  logInAs("binhan", "secret");
  controller().logOut();
  player.advance(2);
  EXPECT_THAT(server.takeRequests(), ElementsAre(IsRequest(Command::LogOut)));
  ASSERT_TRUE(showsLoginScreen());
  EXPECT_TRUE(player.sees("binhan"));
  player.screenshot("login-remembered");

  fill({"edited", "edited"});
  player.tap(picture::QuickPlayButton);
  EXPECT_THAT(server.takeRequests(), isLoginOf("binhan", "secret"));
}

TEST_F(Login, NoSecretIsLoggedOrStoredInTheClear) {
  host.deviceId = "device-4711";
  relaunch();
  logInAs("binhan", "MatKhau9");
  server.drop();
  player.advance(1);
  relaunch();

  auto written = player.logLines();
  EXPECT_THAT(written, Contains("deviceID: ***"));
  for (const auto& file : std::filesystem::directory_iterator(files::writablePath())) {
    if (!file.is_regular_file()) continue;
    written.push_back(*files::read(file));
    using enum std::filesystem::perms;
    EXPECT_EQ(file.status().permissions() & (group_all | others_all), none) << file;
  }
  for (const auto& secret : {host.deviceId, std::string("MatKhau9"), md5("MatKhau9"), Util::base64Encode("MatKhau9")}) {
    EXPECT_THAT(written, Each(Not(HasSubstr(secret))));
  }
  EXPECT_THAT(stored("login.tmp"), MatchesRegex("binhan#[A-Za-z0-9+/=]{64}#0#0"));
}

TEST_F(Login, ARecordThatDoesNotOpenHasNoPassword) {
  logInAs("binhan", "secret");
  const auto record = stored("login.tmp");
  const auto key = stored("login.key");
  auto altered = record;
  altered[20] = altered[20] == 'A' ? 'B' : 'A';
  const std::pair<std::string, std::string> cases[] = {
      {altered, key},       {record, std::string(key.size(), 'k')}, {record, "short"}, {"binhan#secret#0#0", key},
      {"binhan##0#0", key},
  };
  for (const auto& [line, keyBytes] : cases) {
    SCOPED_TRACE(line);
    store("login.tmp", line);
    store("login.key", keyBytes);
    relaunch();

    EXPECT_TRUE(player.sees("binhan"));
    player.tap(picture::QuickPlayButton);
    EXPECT_THAT(server.takeRequests(), isGuestLoginOf(host.deviceId));
  }
  store("login.tmp", "binhan#0#0");
  EXPECT_EQ(controller().readRememberedLogin().nick, "");
}

TEST_F(Login, ALoginTooLongForItsLineLeavesNoRecord) {
  logInAs("binhan", "secret");
  constexpr std::size_t LongestNick = 130;
  server.sends(Command::Login, acceptance(std::string(LongestNick, 'a')));
  EXPECT_EQ(stored("login.tmp").size(), 199U);
  EXPECT_EQ(controller().readRememberedLogin().password, "secret");

  server.sends(Command::Login, acceptance(std::string(LongestNick + 1, 'a')));
  EXPECT_EQ(stored("login.tmp"), "");
}

TEST_F(Login, ASocialLoginIsNotOffered) {
  player.tap(picture::SocialLoginButton);
  closeText(NotYetText);

  logInAs("binhan", "secret");
  auto record = stored("login.tmp");
  store("login.tmp", record.replace(record.size() - 3, 1, "1"));
  relaunch();
  closeText(NotYetText);
  player.tap(picture::QuickPlayButton);
  closeText(NotYetText);

  EXPECT_FALSE(player.sees("binhan"));
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(Login, ASecondReplyReplacesTheLobby) {
  logInAs("binhan", "secret");
  const auto first = controller().mainScreen;
  server.sends(Command::Login, acceptance("binhan"));
  player.frame();

  EXPECT_FALSE(first);
  EXPECT_THAT(player.all<MainLayer>(), ElementsAre(controller().current.get()));
  EXPECT_EQ(stored("loginCount.tmp"), "5");
}

TEST_F(Login, BackQuitsOnlyWhenItHasNothingElseToClose) {
  const std::function<void()> openers[] = {
      [this] { player.tap("Mật khẩu"); },
      [this] { player.tap("Đăng ký"); },
      [this] { player.tap("Privacy Policy"); },
      [this] { player.tap("Quên mật khẩu"); },
      [this] { player.tap(picture::CustomerCareButton); },
      [this] { player.tap(picture::SocialLoginButton), player.waitsFor(NotYetText); },
  };
  for (const float lookSeconds : {0.1F, 1.0F}) {
    for (const auto& open : openers) {
      open();
      player.advance(lookSeconds);
      player.back();
      player.advance(1);
      ASSERT_FALSE(player.stage().quitting()) << "opener " << &open - openers;
      ASSERT_TRUE(showsLoginScreen());
    }
  }
  player.back();
  EXPECT_TRUE(player.stage().quitting());
}

TEST_F(Login, ThePolicyScrollsToItsEndAndTheHiddenFormTakesNoTouch) {
  const auto playNow = player.findPicture(picture::QuickPlayButton)->where.center();
  player.tap("Privacy Policy");
  tick(3);
  player.screenshot("login-policy");
  player.tap(playNow);
  EXPECT_FALSE(player.sees("Đăng nhập"));
  EXPECT_EQ(server.transport.connects, 0);

  const auto* view = player.find<ScrollView>();
  EXPECT_LT(view->offset().y, 0);
  for (int page = 0; page < 6; ++page) player.drag({400, 40}, {400, 390});
  player.advance(1);
  EXPECT_EQ(view->offset().y, 0);
  player.screenshot("login-policy-end");

  player.tap(picture::BackButton);
  player.tap(playNow);
  EXPECT_EQ(server.transport.connects, 1);
}

TEST_F(Login, ALateReplyClosesThePolicy) {
  player.tap(picture::QuickPlayButton);
  controller().removeLoading();
  player.tap("Privacy Policy");
  server.sends(Command::Login, acceptance("khach1"));

  EXPECT_FALSE(player.sees("Privacy Policy"));
  EXPECT_TRUE(controller().isLobbyCurrent());
  controller().logOut();
  player.advance(1);
  EXPECT_TRUE(showsLoginScreen());
}

TEST_F(Login, AForgottenPasswordIsAskedForBySmsAndCustomerCareByPhone) {
  settings().smsShortCode = "8098";
  settings().customerCareNumber = "19001234";
  const auto askFor = [this](const std::string& account) {
    player.tap("Quên mật khẩu");
    tick();
    fill({account});
    player.screenshot("login-forgot-password");
    player.tap("Đồng ý");
    tick();
  };
  askFor("");
  engine::store::setString("key_syn_pass", "PV MK");
  engine::store::setString("key_num_pass", "8198");
  askFor("binhan");

  player.tap(picture::CustomerCareButton);
  player.screenshot("login-customer-care");
  player.tap("Đồng ý");

  EXPECT_THAT(host.takeCalls(), ElementsAre("sendIntentMsg(TARVO TB PW , 8098)", "sendIntentMsg(PV MK binhan, 8198)",
                                            "callLiveAdmin(19001234)"));
}

TEST_F(Login, TheServersOffersActOnlyOnYes) {
  server.connect();
  engine::store::setString("key_num_active", "8298");
  const auto version = Payload().i8(1).text("https://store/new").text("Đã có phiên bản mới. Cập nhật ngay?");
  const std::tuple<support::Kind, Payload, std::string> offers[] = {
      {Command::UpdateVersion, version, "openLinkWeb(https://store/new)"},
      {Command::UpdateVersionAlias, version, "openLinkWeb(https://store/new)"},
      {SubCommand::InformActive, Payload().text("Kích hoạt?").text("PV KH an"), "sendIntentMsg(PV KH an, 8298)"},
  };
  for (const auto& [kind, fields, call] : offers) {
    for (const auto* answer : {"Không", "Có"}) {
      server.sends(kind, fields);
      if (kind == Command::UpdateVersion) player.screenshot("login-new-version");
      player.tap(answer);
    }
    EXPECT_THAT(host.takeCalls(), ElementsAre(call));
  }
}

}  // namespace
