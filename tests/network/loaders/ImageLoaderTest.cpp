/*
 * Checks how pictures from the web replace placeholder sprites, through a queue and a cache on
 * disk. Each test builds cells with a placeholder, starts loads, and lets time pass with
 * finishDownloads; callbacks leave their names in heard, in order. The loader's queue is a
 * singleton shared by the tests, so the fixture empties it at the end. The later tests change or
 * remove cells while a download is under way.
 */
#include <gmock/gmock.h>

#include "engine/Files.h"
#include "network/ImageLoader.h"
#include "network/ManagerImageLoader.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Driver.h"
#include "tests/support/FakeHttp.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int Slot = 7;
constexpr Color Red{255, 0, 0};
const std::string An = "http://p/an.png";
const std::string Binh = "http://p/binh.png";

// Goes through a real file because the encoder writes to a path; each call overwrites the same
// one, so the bytes are read back at once.
std::string redPng(int width, int height) {
  const auto file = files::writablePath() / "made.png";
  Image{width, height, std::vector<Color>(width * height, Red)}.savePng(file);
  return files::read(file).value();
}

class ImageLoaderTest : public testing::Test {
 protected:
  ImageLoaderTest() {
    web.serve(An, redPng(100, 50));
    web.serve(Binh, redPng(40, 40));
  }
  // Loads still queued would otherwise outlive the test and call back into a fixture that is gone.
  ~ImageLoaderTest() override { ManagerImageLoader::getInstance()->destroy(); }

  Node* cell() {
    Node* cell = scene->add(make<Node>());
    cell->add(make<Sprite>(), 3, Slot).at({400, 240});
    return cell;
  }

  // Fits the picture into a box of 50 by 50. A row other than AnyTag ties the load to the target's
  // tag, so a cell reused for another row can be told apart.
  void load(Node* target, const std::string& address, int row = ImageLoader::AnyTag) {
    ImageLoader::loadRectImage(target, address, Slot, 50, 50, row,
                               {.onStart = [this] { heard.emplace_back("start"); },
                                .onDone = [this](Node*) { heard.emplace_back("done"); },
                                .onFail = [this] { heard.emplace_back("fail"); }});
  }

  void finishDownloads() { driver.advance(0.2F); }

  /// The address of the picture in the cell; empty for the placeholder.
  static std::string shownIn(const Node* cell) {
    // One child means that the picture took the placeholder's place and was not added beside it.
    EXPECT_EQ(cell->children().size(), 1U);
    const auto& texture = cell->childByTag<Sprite>(Slot)->texture();
    return texture ? texture->name() : "";
  }

  /// Twice as stretched across as up.
  support::Driver driver{Size{1600, 480}};
  support::FakeHttp web;
  Handle<Node> scene = driver.show(make<Node>());
  std::vector<std::string> heard;
  // Where the picture of An is cached; tests read this file, spoil it and check that it is gone.
  const files::Path cacheOfAn = files::writablePath() / "velka/aHR0cDovL3AvYW4ucG5n.png";
};

TEST_F(ImageLoaderTest, APictureTakesThePlaceholdersPlaceShrunkButNeverEnlarged) {
  Node* wide = cell();
  Node* small = cell();
  wide->childByTag(Slot)->setAnchor(anchor::TopLeft);
  load(wide, An);
  load(small, Binh);
  finishDownloads();

  EXPECT_EQ(shownIn(wide), An);
  // The 100 by 50 picture is halved to 50 by 25 to fit the box, and its width is halved again to
  // undo the screen's double stretch, which gives 25 by 25. The top left anchor stays at (400,
  // 240), so the picture reaches down to 215.
  EXPECT_EQ(wide->childByTag(Slot)->bounds(), Rect(400, 215, 25, 25));
  EXPECT_EQ(wide->childByTag(Slot)->z(), 3);
  // At 40 by 40 it already fits, so just the stretch is undone: 20 by 40.
  EXPECT_EQ(small->childByTag(Slot)->scaledSize(), Size(20, 40));
  EXPECT_THAT(heard, ElementsAre("start", "start", "done", "done"));
}

TEST_F(ImageLoaderTest, AnAvatarIsCutToACircleAtThePlaceholdersScale) {
  Node* seat = cell();
  seat->childByTag(Slot)->setScale(2);
  web.serve(Binh, redPng(200, 200));
  ImageLoader::loadCircleImage(seat, Binh, Slot, 50);
  finishDownloads();

  // The 50 is a radius, doubled by the placeholder's scale to 100 around (400, 240). The red
  // samples lie 97 and about 96 from the centre, the others 103 and about 105.
  EXPECT_EQ(seat->childByTag(Slot)->bounds(), Rect(300, 140, 200, 200));
  EXPECT_EQ(driver.colorAt({497, 240}), Red);
  EXPECT_EQ(driver.colorAt({468, 308}), Red);
  EXPECT_NE(driver.colorAt({503, 240}), Red);
  EXPECT_NE(driver.colorAt({474, 314}), Red);
}

TEST_F(ImageLoaderTest, ASpriteCanHaveItsOwnPictureReplaced) {
  Node* icon = cell();
  ImageLoader::loadImage(icon->childByTag<Sprite>(Slot), An);
  finishDownloads();
  EXPECT_EQ(shownIn(icon), An);
}

TEST_F(ImageLoaderTest, WithoutAPlaceholderOnlyTheCallbackGetsThePicture) {
  // The scene has no child tagged Slot, so there is nothing to replace and nothing may be added.
  load(scene, An);
  finishDownloads();
  EXPECT_THAT(scene->children(), IsEmpty());
  EXPECT_THAT(heard, ElementsAre("start", "done"));
}

TEST_F(ImageLoaderTest, ACachedPictureShowsAtOnceWithoutTheNetwork) {
  load(cell(), An);
  finishDownloads();
  EXPECT_EQ(files::read(cacheOfAn), redPng(100, 50));

  Node* later = cell();
  load(later, An);
  // Checked without letting time pass: a cached picture has to be in place when load returns.
  EXPECT_EQ(shownIn(later), An);
  EXPECT_THAT(web.requested(), ElementsAre(An));
}

TEST_F(ImageLoaderTest, DownloadsRunOneAtATimeAndAFailureDoesNotStopThem) {
  load(cell(), "http://p/missing.png");
  load(cell(), An);
  load(cell(), An);
  // The three starts are immediate, but the second and third downloads wait for the first to end.
  EXPECT_THAT(web.requested(), ElementsAre("http://p/missing.png"));
  finishDownloads();
  EXPECT_THAT(heard, ElementsAre("start", "start", "start", "fail", "done", "done"));
}

TEST_F(ImageLoaderTest, WhatDoesNotDecodeNeverStaysInTheCache) {
  const auto whole = redPng(100, 50);
  files::makeFolder(cacheOfAn.parent_path());
  // Half a PNG stands in for a write that was cut short; the folder has to be made first because
  // no load has run yet.
  files::write(cacheOfAn, whole.substr(0, whole.size() / 2));
  web.serve(An, "<html>sign in to this network</html>");
  Node* row = cell();
  load(row, An);
  finishDownloads();
  EXPECT_THAT(heard, ElementsAre("start", "fail"));
  // Neither the cut file nor the web page may remain, or the next load would meet the same bad
  // bytes.
  EXPECT_FALSE(files::exists(cacheOfAn));

  web.serve(An, whole);
  load(row, An);
  finishDownloads();
  EXPECT_EQ(shownIn(row), An);
}

TEST_F(ImageLoaderTest, AnAddressTooLongForAFileNameStillShows) {
  // Over 300 characters, more than the 255 bytes that common file systems allow in a name.
  const auto address = "https://p/" + std::string(300, 'x');
  web.serve(address, redPng(8, 8));
  Node* row = cell();
  load(row, address);
  finishDownloads();
  EXPECT_EQ(shownIn(row), address);
}

TEST_F(ImageLoaderTest, ACacheFolderThatCannotBeMadeIsLoggedAndThePictureStillShows) {
  const CapturedLog log;
  const auto writable = files::writablePath();
  files::setWritablePath("/proc/self");  // unlike a folder without the permission, this stops root too
  Node* row = cell();
  load(row, An);
  finishDownloads();
  // The writable path is shared by the whole process, so it is put back for the tests that follow.
  files::setWritablePath(writable);

  EXPECT_EQ(shownIn(row), An);
  EXPECT_THAT(log.lines(), Contains(HasSubstr("Cannot write /proc/self/velka/")));
}

TEST_F(ImageLoaderTest, OnlyWebAddressesAreFetched) {
  load(cell(), "file:///etc/passwd");
  // The refusal comes during the call, without a wait for the queue.
  EXPECT_THAT(heard, ElementsAre("start", "fail"));
  EXPECT_THAT(web.requested(), IsEmpty());
}

TEST_F(ImageLoaderTest, ALatePictureNeverLandsInACellThatHasMovedOn) {
  // Each change happens after the load has started and makes its result unwanted: the cell's tag
  // no longer matches, its placeholder is another node, a newer load has taken over, or the queue
  // is gone.
  const std::pair<std::string, std::function<void(Node*)>> changes[] = {
      {"another-row", [](Node* row) { row->setTag(5); }},
      {"new-placeholder",
       [](Node* row) {
         row->removeChildren();
         row->add(make<Sprite>(), 0, Slot);
       }},
      {"later-load-that-fails", [](Node* row) { ImageLoader::loadCircleImage(row, "http://p/missing.png", Slot, 9); }},
      {"queue-destroyed", [](Node*) { ManagerImageLoader::getInstance()->destroy(); }},
  };
  web.serveRest([picture = redPng(8, 8)](const std::string& url) {
    return url.starts_with("http://late/") ? http::Response{200, picture} : http::Response{404};
  });
  for (const auto& [name, change] : changes) {
    const std::array rows = {cell(), cell()};  // the first downloads while the second waits
    for (Node* row : rows) {
      row->setTag(4);
      // The case's name is part of the address, so a picture cached by one case cannot show at
      // once in the next.
      load(row, "http://late/" + name, 4);
    }
    for (Node* row : rows) change(row);
    // Drops the starts, so whatever is heard from here on is a late callback.
    heard.clear();
    finishDownloads();

    for (const Node* row : rows) EXPECT_EQ(shownIn(row), "") << name;
    EXPECT_THAT(heard, IsEmpty()) << name;
  }
}

TEST_F(ImageLoaderTest, AScreenThatClosesIsNeitherKeptNorCalled) {
  const Weak<Node> screen = cell();
  load(cell(), Binh);
  // Waits in the queue behind Binh, so the screen closes before its own download begins.
  load(screen, An);
  screen->removeFromParent();
  finishDownloads();
  EXPECT_FALSE(screen);
  EXPECT_THAT(heard, ElementsAre("start", "start", "done"));
}

}  // namespace
