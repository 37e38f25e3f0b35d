// A screen in a window of twice the size, with the doubled pictures, reduced to 800 x 480, looks as it does there:
// nothing has moved and nothing has changed size.

#include <algorithm>
#include <cstdlib>

#include "Base/PicturePacks.h"
#include "controller/RunTextLayer.h"
#include "tests/support/Places.h"

namespace {

using engine::Color;
using engine::Image;

/// What shows of a place: its pixels, and where each picture and text is on the canvas.
struct Photograph {
  Image pixels;
  std::vector<std::pair<std::string, engine::Rect>> sightings;
};

Photograph photographed(const support::Place& place, engine::Size pixels) {
  const support::DriverSize size(pixels);
  support::Visit visit;
  place.reach(visit);
  // The stand-in's greeting runs across the screen on its own clock.
  if (auto* notice = visit.player.find<RunTextLayer>()) notice->setVisible(false);
  EXPECT_EQ(Util::pictureSet(), pixels == engine::Canvas ? PictureSet::Small : PictureSet::Doubled);

  Photograph photograph{visit.player.render(), {}};
  for (const auto& sightings : {visit.player.pictures(), visit.player.labels()}) {
    for (const auto& [what, where, node] : sightings) photograph.sightings.emplace_back(what, where);
  }
  return photograph;
}

/// Each pixel the mean of the four that it stands for.
Image reduced(const Image& image) {
  Image half{image.width / 2, image.height / 2, {}};
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      int red = 0, green = 0, blue = 0;
      for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        const Color pixel = image.at(2 * x + dx, 2 * y + dy);
        red += pixel.r, green += pixel.g, blue += pixel.b;
      }
      const auto mean = [](int sum) { return static_cast<std::uint8_t>((sum + 2) / 4); };
      half.pixels.push_back({mean(red), mean(green), mean(blue)});
    }
  }
  return half;
}

int distance(Color one, Color two) {
  return std::max({std::abs(one.r - two.r), std::abs(one.g - two.g), std::abs(one.b - two.b)});
}

/// The share of blocks of 8 x 8 pixels whose mean colours differ by more than `tolerance`.
double shareOfChangedBlocks(const Image& one, const Image& two, int tolerance) {
  constexpr int Block = 8;
  int changed = 0;
  int blocks = 0;
  for (int top = 0; top + Block <= one.height; top += Block) {
    for (int left = 0; left + Block <= one.width; left += Block) {
      int sums[2][3] = {};
      for (int y = top; y < top + Block; ++y) {
        for (int x = left; x < left + Block; ++x) {
          for (int which = 0; which < 2; ++which) {
            const Color pixel = (which == 0 ? one : two).at(x, y);
            sums[which][0] += pixel.r, sums[which][1] += pixel.g, sums[which][2] += pixel.b;
          }
        }
      }
      const auto meanOf = [&](int which) {
        const auto mean = [](int sum) { return static_cast<std::uint8_t>(sum / (Block * Block)); };
        return Color{mean(sums[which][0]), mean(sums[which][1]), mean(sums[which][2])};
      };
      changed += distance(meanOf(0), meanOf(1)) > tolerance ? 1 : 0;
      ++blocks;
    }
  }
  return static_cast<double>(changed) / blocks;
}

class Stretched : public testing::TestWithParam<support::Place> {};

TEST_P(Stretched, AndReducedItLooksAsItDoesAtTheSizeOfTheCanvas) {
  const auto [small, smallSightings] = photographed(GetParam(), engine::Canvas);
  const auto [large, largeSightings] = photographed(GetParam(), {1600, 960});
  ASSERT_EQ(large.width, 2 * small.width);
  const Image reducedLarge = reduced(large);
  EXPECT_EQ(largeSightings, smallSightings) << "every picture and text is where it was, and as large";

  // Text is rasterised at each size, and the doubled pictures are sharper, so some blocks with fine detail differ a
  // little; a picture that is wrong or missing changes dozens of blocks.
  EXPECT_LT(shareOfChangedBlocks(small, reducedLarge, 24), 0.005);
}

std::vector<support::Place> photographedPlaces() {
  std::vector<support::Place> chosen;
  for (const char* name :
       {"login",      "lobby",      "rooms",       "tables",      "tlmnDealt",  "tlmbDealt",    "tlmntDealt",
        "samDealt",   "phomDealt",  "bacayDealt",  "baicaoDealt", "liengDealt", "xitoDealt",    "tableMenu",
        "tableLeave", "tableRaise", "slot",        "slotLines",   "shop",       "shopQuestion", "topUp",
        "topUpCard",  "friends",    "leaderboard", "football",    "lottery"}) {
    chosen.push_back(support::placeNamed(name));
  }
  return chosen;
}

INSTANTIATE_TEST_SUITE_P(Places, Stretched, testing::ValuesIn(photographedPlaces()),
                         [](const auto& place) { return place.param.name; });

}  // namespace
