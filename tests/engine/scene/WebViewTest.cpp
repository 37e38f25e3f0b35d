/*
 * Loads pages from a fake HTTP server into a web view and checks through the scene driver which
 * words, pictures and colours are on screen. Addresses are served before the load, and the scene
 * must be advanced before anything shows.
 */
#include "engine/Files.h"
#include "engine/WebView.h"
#include "tests/engine/scene/SceneTest.h"
#include "tests/support/FakeHttp.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Web : SceneTest {
  support::FakeHttp http;
  Handle<WebView> view = scene->add(make<WebView>(Size{800, 410}));
};

TEST_F(Web, APageShowsWithItsPicturesAndScrollsButRunsNoScript) {
  const auto file = files::writablePath() / "picture.png";
  plainTexture(300, 500, Red)->image().savePng(file);
  http.serve("http://portal/pictures/tet.png", *files::read(file));
  http.serve("http://portal/news/today", R"(<style>body { background: #00f }</style><script>alert(1)</script>
      <h1>Tết</h1><img src="../pictures/tet.png"><p>Hết</p>)");

  view->load("http://portal/news/today");
  // The picture's relative address is resolved against the page's own, so "../pictures" seen from
  // "/news/" becomes "/pictures/".
  ASSERT_TRUE(driver.advanceUntil([&] { return driver.seesPicture("http://portal/pictures/tet.png"); }));
  EXPECT_THAT(driver.texts(), ElementsAre("Tết"));
  EXPECT_EQ(driver.colorAt({100, 100}), Red);
  EXPECT_EQ(driver.colorAt({700, 100}), Blue);

  // The picture is 500 high in a view of 410, so the last word comes into sight only after this
  // drag.
  driver.drag({400, 10}, {400, 400});
  EXPECT_THAT(driver.texts(), ElementsAre("Hết"));
}

TEST_F(Web, OnlyTheLatestLoadCountsAndAFailureSaysSo) {
  http.serve("http://portal/old", "<p>Cũ</p>");
  view->load("http://portal/old");
  view->load("http://portal/missing");
  driver.advance(0.1F);
  EXPECT_THAT(driver.texts(), ElementsAre("Không", "tải", "được", "trang."));
}

}  // namespace
}  // namespace engine
