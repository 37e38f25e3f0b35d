/*
 * Checks how pictures are found by slot name or file, decoded, cached and replaced when their data
 * is damaged, in both the small and the doubled set. The listed sizes come from the asset manifest
 * and the pictures from the built assets; tests that do damage first switch the assets path to a
 * temporary copy. The path, the chosen set and the texture cache are shared by the whole process,
 * so the fixture resets them around each test. A captured log shows that a failure is reported
 * once and a success not at all.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Base/PicturePacks.h"
#include "engine/Files.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The size of each picture that the manifest lists, by its slot or file.
std::map<std::string, engine::Size> listedPictures() {
  // A manifest that cannot be opened gives an empty map rather than an error, so callers have to
  // check the count themselves.
  std::map<std::string, engine::Size> sizes;
  std::ifstream manifest(ASSET_MANIFEST);
  for (std::string line; std::getline(manifest, line);) {
    std::istringstream fields(line);
    std::string name;
    std::string constant;
    int width = 0;
    int height = 0;
    char by = 0;
    // The single character between the numbers is read and dropped: "12x34" gives 12 and 34. Lines
    // with too few fields are skipped, and so are comments whose hash stands alone.
    if (fields >> name >> constant >> width >> by >> height && name != "#") sizes[name] = {width, height};
  }
  return sizes;
}

// The texture must not be null. One opaque or half-clear pixel is enough to make the answer false.
bool isBlank(const engine::TexturePtr& texture) {
  return std::ranges::all_of(texture->image().pixels, [](engine::Color pixel) { return pixel.a == 0; });
}

constexpr PictureSet BothSets[] = {PictureSet::Small, PictureSet::Doubled};

int pixelsPerPoint(PictureSet set) { return set == PictureSet::Doubled ? 2 : 1; }

/// Switches to assets in the folder that hold only copies of these files, which a test may damage.
void copyOnly(const TemporaryFolder& folder, std::initializer_list<fs::path> files) {
  for (const fs::path& file : files) {
    // Copying a file does not create its folders, so they are made first.
    fs::create_directories((folder / file).parent_path());
    fs::copy_file(fs::path(BUILT_ASSETS) / file, folder / file);
  }
  engine::files::setAssetsPath(folder.path());
}

// Each test starts on the built assets and the small set. The path is reset on the way in, the set
// and the cache on the way out.
class PicturePacks : public testing::Test {
 protected:
  PicturePacks() { engine::files::setAssetsPath(BUILT_ASSETS); }
  ~PicturePacks() override {
    Util::usePictureSet(PictureSet::Small);
    // A test's own handles are gone by now, so textures made from damaged copies do not linger in
    // the cache for the next test.
    engine::Texture::dropUnused();
  }

  /// Switches to assets that hold only a copy of pack 0, which a test may damage.
  fs::path copyOfFirstPack() {
    // Call it once per test: copying onto a file that already exists fails. Pack 1 and the image
    // files are absent from this folder.
    fs::create_directories(copies_ / "data");
    fs::copy_file(fs::path(BUILT_ASSETS) / "data/data0.txt", copies_ / "data/data0.txt");
    engine::files::setAssetsPath(copies_.path());
    return copies_ / "data/data0.txt";
  }

 private:
  // Lives as long as the fixture, because the assets path points into it while the test runs.
  TemporaryFolder copies_;
};

TEST_F(PicturePacks, EveryListedPictureDecodesAtItsSizeInBothSetsAndShowsSomething) {
  const CapturedLog log;
  const auto listed = listedPictures();
  // Without this an empty manifest would let the loops below pass with nothing checked.
  ASSERT_GT(listed.size(), 300U);
  for (const PictureSet set : BothSets) {
    Util::usePictureSet(set);
    for (const auto& [name, size] : listed) {
      const Picture picture{name};
      const auto texture = Util::getTexture(picture);
      ASSERT_TRUE(texture) << name;
      EXPECT_EQ(texture->size(), size) << name;
      EXPECT_EQ(texture->pixelsPerPoint(), pixelsPerPoint(set)) << name;
      // Checks both ways: the two named pictures must be blank, and no other may be.
      EXPECT_EQ(isBlank(texture), picture == picture::Transparent || picture == picture::Filler) << name;
    }
  }
  EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(PicturePacks, EachPackHasItsSlotsAndAnUnusedOneIsATransparentPixel) {
  const auto listed = listedPictures();
  for (const PictureSet set : BothSets) {
    Util::usePictureSet(set);
    int pack = 0;
    // Slots are numbered from 0, so the count itself is the first number out of range: pack 0 has
    // 34, from data_0_0 to data_0_33, and data_0_34 gives nothing.
    for (const int count : {34, 26, 43, 50, 54, 93, 51, 29, 8, 22}) {
      const std::string prefix = "data_" + std::to_string(pack++) + "_";
      EXPECT_FALSE(Util::getTexture(prefix + std::to_string(count))) << prefix;
      for (int index = 0; index < count; ++index) {
        const std::string name = prefix + std::to_string(index);
        if (listed.contains(name)) continue;
        const auto texture = Util::getTexture(name);
        ASSERT_TRUE(texture) << name;
        EXPECT_TRUE(texture->size() == engine::Size(1, 1) && isBlank(texture)) << name;
      }
    }
  }
}

TEST_F(PicturePacks, ABadNameGivesNoTextureAndOneLogLine) {
  // Covers missing parts, signs, trailing letters, a pack and a slot one past the end, and numbers
  // at and beyond the 64-bit limit. An image path given as a plain name is refused too; files are
  // reached through a Picture.
  for (const char* name : {"", "data", "data_", "data_1", "data_1_", "data__1", "data_x_1", "data_1_2x", "data_-1_0",
                           "data_1_-1", "data_10_0", "data_9_22", "data_1_18446744073709551615",
                           "data_1_99999999999999999999999", "icon_1_2", "img/avt.png", "../assets/img/avt.png"}) {
    // A fresh log for each name, so that exactly one line is demanded of each.
    const CapturedLog log;
    EXPECT_FALSE(Util::getTexture(name)) << name;
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("no such slot"))) << name;
  }
}

TEST_F(PicturePacks, FurtherPartsOfANameAreIgnored) {
  const auto texture = Util::getTexture("data_1_22_spare");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->image().pixels, Util::getTexture(picture::CardFace)->image().pixels);
}

TEST_F(PicturePacks, NoPictureIsNotAnError) {
  const CapturedLog log;
  // An empty Picture means there is nothing to draw and stays silent, unlike the empty name above,
  // which is logged.
  EXPECT_FALSE(Util::getTexture(Picture{}));
  EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(PicturePacks, ASecondUseReadsNoFile) {
  const auto pack = copyOfFirstPack();
  const auto first = Util::getTexture("data_0_0");
  ASSERT_TRUE(first);
  fs::remove(pack);
  // Both names stand for the same slot. With the file gone, only the cache can return the same
  // texture.
  EXPECT_EQ(Util::getTexture(picture::ToastBox), first);
}

TEST_F(PicturePacks, AShortPackLosesOnlyThePictureThatIsCut) {
  const CapturedLog log;
  const auto pack = copyOfFirstPack();
  // The missing byte belongs to the last picture, slot 33. The one before it is still whole and
  // must load.
  fs::resize_file(pack, fs::file_size(pack) - 1);
  EXPECT_FALSE(Util::getTexture("data_0_33"));
  EXPECT_TRUE(Util::getTexture("data_0_32"));
  EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("data_0_33")));
}

TEST_F(PicturePacks, AMissingPackOrFileIsLoggedAndTriedAgainLater) {
  const CapturedLog log;
  copyOfFirstPack();
  EXPECT_FALSE(Util::getTexture(picture::CardFace));
  EXPECT_FALSE(Util::getTexture(picture::ReviewPlayer));
  EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("data_1_22"), HasSubstr("img/avt.png")));

  engine::files::setAssetsPath(BUILT_ASSETS);
  // The earlier failure is not remembered, so the same name loads once its pack can be found.
  EXPECT_TRUE(Util::getTexture(picture::CardFace));
}

TEST_F(PicturePacks, APictureStoredWithoutTheShiftDoesNotDecode) {
  const CapturedLog log;
  // Opened for reading and writing so that the file is not emptied. A plain PNG signature replaces
  // the first four bytes; undoing the shift then spoils it, and slot 0, at the front of the pack,
  // cannot be decoded while slot 1 can.
  std::fstream(copyOfFirstPack(), std::ios::in | std::ios::out | std::ios::binary) << "\x89PNG";
  EXPECT_FALSE(Util::getTexture("data_0_0"));
  EXPECT_TRUE(Util::getTexture("data_0_1"));
  EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("does not decode")));
}

TEST_F(PicturePacks, TheTwoSetsAreKeptApart) {
  const auto small = Util::getTexture(picture::CardFace);
  Util::usePictureSet(PictureSet::Doubled);
  const auto doubled = Util::getTexture(picture::CardFace);
  EXPECT_EQ(doubled->name(), small->name());
  EXPECT_NE(doubled->image().width, small->image().width);
  Util::usePictureSet(PictureSet::Small);
  // Compares the texture itself, not its pixels: switching back finds the one loaded before.
  EXPECT_EQ(Util::getTexture(picture::CardFace), small);
}

TEST_F(PicturePacks, TheDoubledSetIsChosenWhereEitherAxisIsStretchedFarEnough) {
  // The threshold itself already counts as far enough, and one axis will do. The last row is a
  // canvas of 800 by 480 in a window of 1920 by 1080.
  const struct {
    engine::Point stretch;
    PictureSet set;
  } cases[] = {
      {{1, 1}, PictureSet::Small},
      {{0.5F, 0.5F}, PictureSet::Small},
      {{Util::DoubledPicturesFrom - 0.01F, Util::DoubledPicturesFrom - 0.01F}, PictureSet::Small},
      {{Util::DoubledPicturesFrom, 1}, PictureSet::Doubled},
      {{1, Util::DoubledPicturesFrom}, PictureSet::Doubled},
      {{2.4F, 2.25F}, PictureSet::Doubled},
  };
  for (const auto& [stretch, set] : cases) {
    EXPECT_EQ(Util::pictureSetFor(stretch), set) << stretch.x << " by " << stretch.y;
  }
}

// Pack 0 holds the toast box and the gold-rimmed box, and pack 1 the card face.
TEST_F(PicturePacks, ADoubledPackThatIsMissingOrDamagedGivesWayToTheSmallOneWithOneLogLine) {
  const std::string damagedPack = "2x/data/data0.txt";
  const struct {
    std::string_view damage;
    std::function<void(const fs::path&)> apply;
  } cases[] = {
      {"missing", [](const fs::path& pack) { fs::remove(pack); }},
      {"short", [](const fs::path& pack) { fs::resize_file(pack, fs::file_size(pack) - 1); }},
      {"long", [](const fs::path& pack) { std::ofstream(pack, std::ios::app | std::ios::binary) << '\0'; }},
      {"not shifted",
       [](const fs::path& pack) { std::fstream(pack, std::ios::in | std::ios::out | std::ios::binary) << "\x89PNG"; }},
  };
  for (const auto& [damage, apply] : cases) {
    // Textures from the previous case would otherwise come from the cache, and the new damage
    // would go unnoticed.
    engine::Texture::dropUnused();
    const TemporaryFolder assets;
    copyOnly(assets, {"data/data0.txt", "data/data1.txt", damagedPack, "2x/data/data1.txt"});
    apply(assets / damagedPack);
    const CapturedLog log;
    Util::usePictureSet(PictureSet::Doubled);

    // Two pictures from the same damaged pack are fetched, yet the log below may hold one line
    // only.
    for (const Picture picture : {picture::ToastBox, picture::GoldRimBox}) {
      const auto texture = Util::getTexture(picture);
      ASSERT_TRUE(texture) << damage << ": " << picture.name;
      EXPECT_EQ(texture->pixelsPerPoint(), 1) << damage << ": " << picture.name;
    }
    EXPECT_EQ(Util::getTexture(picture::CardFace)->pixelsPerPoint(), 2) << damage << ": another pack is sound";
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr(damagedPack + " is missing or damaged"))) << damage;
  }
}

TEST_F(PicturePacks, APictureFileWithoutItsDoubledTwinIsDrawnSmall) {
  const TemporaryFolder assets;
  copyOnly(assets, {"img/avt.png", "img/avt_bot.png", "2x/img/avt_bot.png"});
  // The copy gets a name the assets do not know. It has no twin either, but must not be logged
  // like avt.png.
  fs::copy_file(assets / "img/avt.png", assets / "img/own.png");
  const CapturedLog log;
  Util::usePictureSet(PictureSet::Doubled);

  EXPECT_EQ(Util::getTexture(picture::ReviewPlayer)->pixelsPerPoint(), 1);
  EXPECT_EQ(Util::getTexture(picture::ReviewHouse)->pixelsPerPoint(), 2);
  // A file that the assets do not list, such as a picture of the operator's own, has no twin to look for.
  EXPECT_EQ(Util::getTexture(Picture{"img/own.png"})->pixelsPerPoint(), 1);
  EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("2x/img/avt.png is missing or damaged")));
}

TEST_F(PicturePacks, TransparentPixelsBesideAShapeCarryItsColour) {
  const auto image = Util::getTexture(picture::PasswordDot)->image();
  // Walks in from the left edge along the middle row to the last clear pixel before the shape:
  // with pixels 0 to 2 clear and 3 inked, x ends at 2. It must be white, because smoothing mixes
  // neighbouring pixels and a black one would darken the rim. The row has to contain some ink, or
  // the walk would not stop.
  int x = 0;
  while (image.at(x + 1, image.height / 2).a == 0) ++x;
  EXPECT_EQ(image.at(x, image.height / 2), (engine::Color{255, 255, 255, 0}));
}

TEST_F(PicturePacks, BackgroundsAreOpaque) {
  for (const Picture background : {picture::LobbyBackground, picture::FestiveBackground, picture::TableBackground}) {
    const auto image = Util::getTexture(background)->image();
    EXPECT_TRUE(std::ranges::all_of(image.pixels, [](engine::Color pixel) { return pixel.a == 255; }))
        << background.name;
  }
}

}  // namespace
