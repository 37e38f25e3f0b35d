// In a window of two pixels a point, a picture shows its doubled drawing pixel for pixel.

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "Base/Elements.h"
#include "Base/PicturePacks.h"
#include "engine/Sprite.h"
#include "table/Cards.h"
#include "tests/support/Player.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Rect;

/// How far apart two colours are, in the channel where they differ most.
int distance(Color one, Color two) {
  return std::max({std::abs(one.r - two.r), std::abs(one.g - two.g), std::abs(one.b - two.b)});
}

/// The picture as it looks on black, which is what the window shows where nothing is drawn.
Color onBlack(Color color) {
  const auto part = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
  return {part(color.r), part(color.g), part(color.b)};
}

Image cropped(const Image& image, int left, int top, int width, int height) {
  Image part{width, height, {}};
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) part.pixels.push_back(image.at(x, y));
  }
  return part;
}

class DoubledPictures : public testing::Test {
 protected:
  static constexpr int Scale = 2;

  void SetUp() override { ASSERT_EQ(Util::pictureSet(), PictureSet::Doubled); }

  /// What the window shows of a rectangle of the canvas.
  Image shown(Rect where) {
    return cropped(player.render(), static_cast<int>(where.x) * Scale,
                   static_cast<int>(engine::Canvas.height - where.top()) * Scale, static_cast<int>(where.width) * Scale,
                   static_cast<int>(where.height) * Scale);
  }

  /// The pixels of a rectangle of a picture, in points from its top left, in both of its drawings: the doubled one as
  /// it is, and the small one enlarged.
  struct Drawings {
    Image doubled;
    Image enlarged;
  };
  static Drawings drawingsOf(Picture picture, Rect part) {
    Util::usePictureSet(PictureSet::Small);
    const Image small = Util::getTexture(picture)->image();
    Util::usePictureSet(PictureSet::Doubled);
    const auto texture = Util::getTexture(picture);
    EXPECT_EQ(texture->pixelsPerPoint(), Scale) << picture.name;
    const Image doubled = texture->image();
    EXPECT_EQ(doubled.width, small.width * Scale) << picture.name;

    const auto left = static_cast<int>(part.x);
    const auto top = static_cast<int>(part.y);
    Drawings drawings{cropped(doubled, left * Scale, top * Scale, static_cast<int>(part.width) * Scale,
                              static_cast<int>(part.height) * Scale),
                      {}};
    for (int y = 0; y < drawings.doubled.height; ++y) {
      for (int x = 0; x < drawings.doubled.width; ++x) {
        drawings.enlarged.pixels.push_back(small.at(left + x / Scale, top + y / Scale));
      }
    }
    drawings.enlarged.width = drawings.doubled.width;
    drawings.enlarged.height = drawings.doubled.height;
    return drawings;
  }

  /// The window shows the doubled drawing, and that is not the small one enlarged.
  static void expectDoubledDrawing(const Image& seen, const Drawings& drawings, std::string_view what) {
    ASSERT_EQ(seen.pixels.size(), drawings.doubled.pixels.size()) << what;
    int worst = 0;
    int worstAgainstSmall = 0;
    for (std::size_t i = 0; i < seen.pixels.size(); ++i) {
      worst = std::max(worst, distance(seen.pixels[i], onBlack(drawings.doubled.pixels[i])));
      worstAgainstSmall = std::max(worstAgainstSmall, distance(seen.pixels[i], onBlack(drawings.enlarged.pixels[i])));
    }
    EXPECT_LE(worst, 2) << what << ": the doubled drawing is not what shows";
    EXPECT_GE(worstAgainstSmall, 40) << what << ": the small drawing enlarged would pass as well";
  }

  engine::Handle<engine::Node> place(engine::Handle<engine::Node> node, engine::Point where) {
    scene->add(node).at(where);
    player.frame();
    return node;
  }

  support::Player player{engine::Size{1600, 960}};
  engine::Handle<engine::Node> scene = player.show(engine::make<engine::Node>());
};

TEST_F(DoubledPictures, ANineSlicePanelAtItsOwnSizeAndStretched) {
  // Placed by its centre, at whole points.
  const Picture box = picture::GoldRimBox;
  place(nineSlice(box, {40, 40}), {100, 100});
  expectDoubledDrawing(shown({80, 80, 40, 40}), drawingsOf(box, {0, 0, 40, 40}), "the panel at its size");

  // Stretched, it keeps its corners as they are drawn.
  place(nineSlice(box, {200, 120}), {400, 300});
  expectDoubledDrawing(shown({300, 350, 10, 10}), drawingsOf(box, {0, 0, 10, 10}), "the top left corner");
  expectDoubledDrawing(shown({490, 240, 10, 10}), drawingsOf(box, {30, 30, 10, 10}), "the bottom right corner");
}

TEST_F(DoubledPictures, AFrameOfASheetShowsItsOwnCellAndNoneOfItsNeighbours) {
  const Picture sheet = picture::EmoticonStillsSheet;  // six cells across, two down, each 90 points square
  const auto frames = engine::cutFrames(Util::getTexture(sheet), {90, 90}, 6, 12);
  place(engine::make<engine::Sprite>(frames.at(7)), {400, 240});
  expectDoubledDrawing(shown({355, 195, 90, 90}), drawingsOf(sheet, {90, 90, 90, 90}), "the eighth cell");
}

TEST_F(DoubledPictures, ACardFaceDown) {
  place(engine::make<Cards>(Card{Card::Ace, Card::Spades}), {300, 200});
  expectDoubledDrawing(shown({300, 200, Cards::Box.width, Cards::Box.height}),
                       drawingsOf(picture::CardBack, Rect(Cards::Box)), "the back of a card");
}

}  // namespace
