// Damaged files, a data folder that cannot be written, missing assets, and what must never be written down.

#include <filesystem>
#include <set>

#include "Base/TextUtil.h"
#include "controller/FileOperation.h"
#include "controller/LoginFile.h"
#include "engine/Files.h"
#include "engine/Store.h"
#include "lobby/lists/ListRoomLayer.h"
#include "network/wire/Md5.h"
#include "tests/support/Places.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace files = engine::files;
namespace fs = std::filesystem;
using support::placeNamed;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class Storage : public testing::Test {
 protected:
  /// Leaves one of each kind of stored file.
  void storeEverything() {
    visit.signIn("me");
    // One record, so readNotify() is later expected to return exactly one entry as long as its
    // file is intact.
    visit.receive(SubCommand::Notifications, Payload().i8(1).i64(INT64_MAX).text("Nhận quà"));
    engine::store::setString("kept", "value");
  }

  // Drops the lines before `first`, a count taken earlier from the same log. It must not exceed
  // the present number of lines, or the start iterator would pass the end.
  std::vector<std::string> logSince(std::size_t first) const {
    const auto lines = visit.player.logLines();
    return {lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end()};
  }

  support::Visit visit;
};

struct Damage {
  std::string name;
  std::function<void(const fs::path&)> apply;
};

// Turns a change of content into a change of a file: the whole content is read, changed and
// written back. The file must be readable, since value() throws otherwise. `change` is captured by
// copy because the result outlives this call.
std::function<void(const fs::path&)> rewrite(std::function<std::string(const std::string&)> change) {
  return [change](const fs::path& file) { files::write(file, change(files::read(file).value())); };
}

// Applied one after the other to the same file, with storeEverything() restoring it between
// rounds. Of 101 bytes the first leaves 50 and the second 1, while the third keeps the length and
// spoils the content.
const Damage Damages[] = {
    {"cut in half", rewrite([](const std::string& whole) { return whole.substr(0, whole.size() / 2); })},
    {"cut to a byte", rewrite([](const std::string& whole) { return whole.substr(0, 1); })},
    {"overwritten", rewrite([](const std::string& whole) { return std::string(whole.size(), '\xFF'); })},
    {"emptied", rewrite([](const std::string&) { return ""; })},
    // Last, because the files are not written again after it.
    {"a folder in its place", [](const fs::path& file) { fs::remove(file), fs::create_directory(file); }},
};

// The parameter names an entry of the writable folder. Storage already derives from testing::Test,
// so WithParamInterface adds the parameter without a second copy of that base.
class DamagedFile : public Storage, public testing::WithParamInterface<std::string> {
 protected:
  /// For the folder of downloaded pictures, the one that the lobby shows.
  fs::path file() const {
    // A folder stands for the one picture in it that is named after the encoded address of the own
    // avatar. The choice depends on what is on the disk and who is signed in at the moment of the
    // call.
    const fs::path named = files::writablePath() / GetParam();
    if (!fs::is_directory(named)) return named;
    return named / (Util::base64Encode(avatar(), Util::Base64::FileName) + ".png");
  }

  static std::string avatar() {
    return controller().imageUrlBase + "avatar/" + std::to_string(controller().ownInfo().avatarId) + ".png";
  }
};

TEST_P(DamagedFile, IsNamedInTheLogAndCostsNothingElse) {
  storeEverything();
  for (const Damage& damage : Damages) {
    SCOPED_TRACE(damage.name);
    // Taken before the relaunch, because the picture's name depends on the signed-in avatar, and a
    // spoiled login leaves nobody signed in.
    const fs::path damaged = file();
    const auto firstLine = visit.player.logLines().size();
    visit.relaunch([&] { damage.apply(damaged); });

    // These three checks work in both directions: spoiled data must be gone and intact data must
    // still be there. The login rests on two files, so damage to either login.tmp or login.key
    // loses it.
    EXPECT_EQ(controller().mainScreen != nullptr, !GetParam().starts_with("login.")) << "the remembered login";
    EXPECT_EQ(engine::store::getString("kept") == "value", GetParam() != "store.json");
    EXPECT_EQ(FileOperation::readNotify().size() == 1, GetParam() != "notifyData.dat");

    visit.backOut();
    // Writes good files for the next round and signs in again where the login was lost. The avatar
    // must then show even if its cached picture was the damaged file.
    storeEverything();
    EXPECT_TRUE(visit.player.seesPicture(avatar()));
    // No notification to schedule is an empty file.
    if (GetParam() == "notifyData.dat" && damage.name == "emptied") continue;
    const auto saysWhat = testing::AnyOf(HasSubstr("damaged"), HasSubstr("can not open"));
    // Both conditions apply to the same line, so a complaint about another file does not count.
    EXPECT_THAT(logSince(firstLine), Contains(testing::AllOf(HasSubstr(damaged.filename()), saysWhat)));
  }
  visit.expectWorkingClient();
}

INSTANTIATE_TEST_SUITE_P(Storage, DamagedFile,
                         testing::Values("login.tmp", "login.key", "store.json", "notifyData.dat", "velka"),
                         [](const auto& run) {
                           // GoogleTest does not accept a dot in these names, so login.tmp becomes
                           // login_tmp.
                           std::string name = run.param;
                           std::ranges::replace(name, '.', '_');
                           return name;
                         });

TEST_F(Storage, AFolderThatCannotBeWrittenIsLoggedAndThePlayGoesOn) {
  // Unlike a folder without the permission, this stops root too.
  files::setWritablePath("/proc/self");
  storeEverything();
  EXPECT_THAT(visit.player.logLines(), Contains(HasSubstr("Cannot write /proc/self/login.tmp")));
  EXPECT_THAT(visit.player.logLines(), Contains(HasSubstr("Cannot write /proc/self/store.json")));
  // The file could not be written, so the value has to come from memory.
  EXPECT_EQ(engine::store::getString("kept"), "value");
  EXPECT_FALSE(visit.player.seesPicture(picture::DefaultAvatar)) << "a picture shows without being cached";
  visit.expectWorkingClient();
}

TEST_F(Storage, AMissingPackCostsOnlyItsOwnPictures) {
  const TemporaryFolder assets;
  fs::copy(files::assetsPath(), assets.path(), fs::copy_options::recursive);
  const std::string_view lost = picture::LobbyBackground.name;  // data_<pack>_<number>
  // The last underscore is kept: data_3_12 gives data_3_, which does not also match data_31_5. The
  // character at index 5 is the pack's number, here leading to data3.txt.
  const std::string_view pack = lost.substr(0, lost.rfind('_') + 1);
  const std::string packFile = "data" + std::string(1, pack.at(5)) + ".txt";
  ASSERT_TRUE(fs::remove(assets / "data" / packFile));
  ASSERT_TRUE(fs::remove(assets / "2x" / "data" / packFile));

  const auto shown = [&] {
    std::set<std::string> names;
    for (const auto& sighting : visit.player.pictures()) names.insert(sighting.what);
    return names;
  };
  auto expected = shown();
  // The screen must show something from this pack and something from elsewhere, otherwise the
  // comparison below would prove nothing.
  ASSERT_GT(std::erase_if(expected, [&](const std::string& name) { return name.starts_with(pack); }), 0U);
  ASSERT_FALSE(expected.empty());

  files::setAssetsPath(assets.path());
  // Pictures loaded earlier have to go, or they would hide the loss.
  visit.relaunch(engine::Texture::dropUnused);
  EXPECT_EQ(shown(), expected);
  EXPECT_THAT(visit.player.logLines(), Contains("No picture " + std::string(lost) + ": its pack is missing or short"));
}

TEST_F(Storage, WithoutAnyAssetThePlayerStillGetsToEveryTableAndTheLogSaysWhatIsMissing) {
  const TemporaryFolder noAssets;
  files::setAssetsPath(noAssets.path());
  visit.relaunch(engine::Texture::dropUnused);
  visit.signIn("me");
  EXPECT_THAT(visit.player.logLines(), Contains(HasSubstr("its pack is missing or short")));

  for (const GameId game : support::AllGames) {
    SCOPED_TRACE(static_cast<int>(game));
    ListRoomLayer::open(game);
    visit.server.settle();
    visit.tap(Point{398, 40});  // play now
    ASSERT_TRUE(controller().tableLayer);
    visit.player.tap("Sẵn sàng");
    ASSERT_TRUE(visit.player.advanceUntil([] { return !seatOf("me").handCards.empty(); }, 30));
    visit.player.advance(5);
    visit.player.render();
    visit.backOut();
    visit.signIn("me");
  }
}

TEST_F(Storage, NoSecretIsLoggedAndNoPasswordIsStoredInTheClear) {
  // By index: the account's password, its replacement, the one for registration and the one for
  // the table. All differ, so a hit shows which entry it came from.
  const std::string secrets[] = {"secret", "matkhaumoi", "dangky123", "khoaban"};
  const auto fill = [&](const std::vector<std::string>& texts) {
    for (const auto& text : texts) {
      visit.player.type(text);
      visit.player.pressEnter();
    }
    visit.server.settle();
  };

  placeNamed("registration").reach(visit);
  visit.tap("Tên đăng nhập");
  fill({"nguoimoi", secrets[2], secrets[2]});
  // Enter in the last field may already have sent the form, so the button is tapped only if that
  // did not happen.
  if (!controller().mainScreen) visit.tap("Đăng ký");
  ASSERT_EQ(controller().ownNick(), "nguoimoi");
  visit.backOut();

  placeNamed("profilePassword").reach(visit);
  visit.tap("Mật khẩu cũ");
  fill({secrets[0], secrets[1], secrets[1]});
  if (visit.player.sees("Đồng ý")) visit.tap("Đồng ý");
  visit.backOut();

  placeNamed("tablePassword").reach(visit);
  visit.tap(Point{400, visit.player.find<EditText>()->canvasBounds().center().y});
  fill({secrets[3]});
  if (visit.player.sees("Đồng ý")) visit.tap("Đồng ý");
  visit.server.drop();
  visit.server.settle();
  visit.relaunch();
  // These requests must really have gone out, since the silence of the log would otherwise prove
  // nothing.
  for (const support::Kind kind :
       {support::Kind(Command::ChangePassword), {Command::SetTablePassword}, {SubCommand::Reconnect}}) {
    ASSERT_THAT(visit.server.requests, Contains(IsRequest(kind)));
  }

  std::string stored;
  // Joins the content of everything in the folder, at any depth, into one text to search. What
  // cannot be read adds nothing.
  for (const auto& entry : fs::recursive_directory_iterator(files::writablePath())) {
    stored += files::read(entry.path()).value_or("");
  }
  // The password must read back through LoginFile. That shows it is stored at all, so the search
  // below is not looking through files that lack it.
  ASSERT_EQ(LoginFile::read().password, secrets[0]);
  const auto log = visit.player.logLines();
  EXPECT_THAT(log, Not(Contains(HasSubstr(visit.host.deviceId))));
  for (const auto& secret : secrets) {
    // Four secrets in three forms make twelve searches of the log and twelve of the stored files.
    // A digest or a Base64 text counts as a leak too.
    for (const auto& form : {secret, md5(secret), Util::base64Encode(secret)}) {
      EXPECT_THAT(log, Not(Contains(HasSubstr(form))));
      EXPECT_EQ(stored.find(form), std::string::npos) << form;
    }
  }
}

}  // namespace
