/*
 * Draws nodes through the driver and checks the pixels that come out. Paint offers two ways of
 * looking: expectColors() compares single points, and ink() measures the box around all that is
 * not black. Both take or give canvas coordinates, with y going up, and convert to image pixels by
 * the window's stretch, so a test is written once for both window sizes. The tests of Labels and
 * Textures at the end need no such picture and run once each, on text measures and on decoding.
 */
#include <array>

#include "engine/Drawing.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/Offscreen.h"
#include "engine/ParticleBurst.h"
#include "engine/Random.h"
#include "engine/Slider.h"
#include "tests/engine/scene/SceneTest.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/PlainPng.h"

namespace engine {
namespace {

/// Runs at the canvas's own size and in a window that stretches the two axes differently.
class Paint : public SceneTest, public testing::WithParamInterface<Size> {
 protected:
  Paint() : SceneTest(GetParam()) {}

  struct Probe {
    Point where;
    Color color;
  };

  // Draws once for all the probes. Image rows run downwards while canvas y runs upwards, hence the
  // height less y. The error is that of the worst colour channel, and 6 leaves room for blending
  // and filtering; alpha is not compared.
  void expectColors(std::initializer_list<Probe> probes) {
    const Image image = driver.render();
    for (const auto& [where, color] : probes) {
      const Color seen = image.at(static_cast<int>(where.x * stage().stretch().x),
                                  static_cast<int>((Canvas.height - where.y) * stage().stretch().y));
      const int error = std::max({std::abs(seen.r - color.r), std::abs(seen.g - color.g), std::abs(seen.b - color.b)});
      EXPECT_LE(error, 6) << testing::PrintToString(seen) << " at " << testing::PrintToString(where);
    }
  }

  /// The part of the canvas that is not black.
  Rect ink() {
    const Image image = driver.render();
    // The edges start crossed, so that any pixel of ink sets them. An image without ink leaves
    // them so, and the width and height come out negative, which the callers see as an empty Rect.
    int left = image.width, right = 0, top = image.height, bottom = 0;
    for (int i = 0; i < std::ssize(image.pixels); ++i) {
      if (image.pixels[i] == Black) continue;
      left = std::min(left, i % image.width);
      right = std::max(right, i % image.width + 1);
      top = std::min(top, i / image.width);
      // Pixels are walked row by row from the top, so the latest row with ink is the lowest one
      // and needs no max.
      bottom = i / image.width + 1;
    }
    const Point size{image.width, image.height};
    // Back to canvas units. The lower edge is counted from the bottom of the image, so it is the
    // image's height less the last row of ink.
    return {left * Canvas.width / size.x, (size.y - bottom) * Canvas.height / size.y,
            (right - left) * Canvas.width / size.x, (bottom - top) * Canvas.height / size.y};
  }

  /// Red and green above, blue and white below.
  const TexturePtr quarters =
      paintedTexture(40, 40, [](int x, int y) { return y < 20 ? (x < 20 ? Red : Green) : (x < 20 ? Blue : White); });
};

// Each TEST_P runs twice, and the names tell the two windows apart in the test output.
INSTANTIATE_TEST_SUITE_P(Windows, Paint, testing::Values(Canvas, Size{1920, 1080}),
                         [](const auto& run) { return run.param == Canvas ? "Plain" : "Stretched"; });

TEST_P(Paint, SpritesAreCutMirroredAndRotated) {
  // The pictures are 40 wide and placed by their centres, so a probe 10 off the centre in x and y
  // falls in the middle of a quarter.
  scene->add(make<Sprite>(quarters)).at({100, 100});
  scene->add(make<Sprite>(quarters, Rect{20, 0, 20, 20})).at({200, 100});
  scene->add(make<Sprite>(quarters)).at({300, 100}).mirrored();
  // A clockwise quarter turn brings the red upper left quarter to the upper right.
  scene->add(make<Sprite>(quarters)).at({400, 100}).rotated(90);
  scene->add(make<Sprite>(quarters)).at({500, 100}).scaled(1, -1);
  // The probe at (583, 117) is 17 off the centre both ways, about 24 away, so it is inside the
  // square but outside the circle of radius 20. The one at (590, 110) is about 14 away.
  scene->add(make<Sprite>(quarters)).at({600, 100})->cutToCircle(20);
  // A sprite without a picture has no probe of its own; it is here to be drawn along with the
  // others.
  scene->add(make<Sprite>()).at({700, 100});
  expectColors({{{90, 110}, Red},
                {{110, 90}, White},
                {{200, 100}, Green},
                {{290, 110}, Green},
                {{410, 110}, Red},
                {{490, 110}, Blue},
                {{590, 110}, Red},
                {{583, 117}, Black}});
}

TEST_P(Paint, ATurnedPictureShowsAllOfItsInkAndNothingElse) {
  // Red in the top left quarter, and nothing elsewhere: as it is, and decoded on other threads, whole and in bands.
  const TexturePtr painted = paintedTexture(40, 40, [](int x, int y) {
    return x < 20 && y < 20 ? Red : Color{0, 0, 0, 0};
  });
  const Image image = painted->image();
  for (const TexturePtr& corner : {painted, Texture::decodeInBackground(support::unfilteredPng(image), "whole"),
                                   Texture::decodeInBackground(support::bandedPng(image, 8), "banded")}) {
    // Small ones are drawn whole, large ones only where they have ink.
    for (const float scale : {1.0F, 5.0F}) {
      SCOPED_TRACE(corner->name() + " at " + std::to_string(scale));
      // Far enough apart that neighbours never touch: at scale 5 the pictures are 200 wide and
      // their centres 250 apart, at 150, 400 and 650.
      const float apart = 40 * scale + 50;
      const std::array centres{Point{400 - apart, 240}, Point{400, 240}, Point{400 + apart, 240}};
      // Takes an offset in the picture's own pixels, so the same probes serve both scales.
      const auto near = [scale](Point centre, float x, float y) { return centre + Point{x, y} * scale; };
      scene->removeChildren();
      // Mirroring comes before the turn. The red quarter is at (-10, 10) from the centre, and a
      // clockwise turn takes (x, y) to (y, -x). Plain, it ends at (10, 10); mirrored left to right
      // it starts at (10, 10) and ends at (10, -10); mirrored top to bottom it starts at (-10,
      // -10) and ends at (-10, 10).
      scene->add(make<Sprite>(corner)).at(centres[0]).scaled(scale).rotated(90);
      scene->add(make<Sprite>(corner)).at(centres[1]).scaled(scale).rotated(90).mirrored();
      scene->add(make<Sprite>(corner)).at(centres[2]).scaled(scale).rotated(90).mirrored(false, true);
      expectColors({{near(centres[0], 10, 10), Red},
                    {near(centres[0], -10, 10), Black},
                    {near(centres[0], -10, -10), Black},
                    {near(centres[0], 10, -10), Black},
                    {near(centres[1], 10, -10), Red},
                    {near(centres[1], 10, 10), Black},
                    {near(centres[1], -10, 10), Black},
                    {near(centres[2], -10, 10), Red},
                    {near(centres[2], 10, 10), Black},
                    {near(centres[2], 10, -10), Black}});
    }
  }
}

TEST_P(Paint, APictureThatWasLetGoWhileHiddenShowsAgain) {
  const auto file = files::writablePath() / "quarters.png";
  ASSERT_TRUE(quarters->image().savePng(file));
  // This texture is decoded from the bytes of a file, unlike quarters, which is made from pixels
  // in memory.
  const auto picture = scene->add(make<Sprite>(Texture::decode(*files::read(file), "quarters"))).at({100, 100});
  const auto moving = scene->add(make<Sprite>(plainTexture(10, 10, White))).at({300, 300});
  expectColors({{{90, 110}, Red}});

  picture->setVisible(false);
  // The other sprite moves in each of these frames, so that there is something to draw each time
  // while the picture stays unused. A scene at rest would ask for no drawing.
  for (int frame = 0; frame < 200; ++frame) {
    moving->setPosition({300 + static_cast<float>(frame % 50), 300});
    driver.frame();
    driver.render();
  }
  picture->setVisible(true);
  expectColors({{{90, 110}, Red}, {{110, 90}, White}});
}

TEST_P(Paint, NegativeZIsBehindTheParentAndOpacityPassesOnlyOnRequest) {
  const auto parent = scene->add(make<ColorLayer>(Red, Size{100, 100}));
  parent->add(make<ColorLayer>(Green, Size{200, 100}), -1);
  // The white layer's colour is multiplied by the tint, which leaves blue.
  parent->add(make<ColorLayer>(White, Size{50, 50})).at({300, 0}).tinted(Blue);
  expectColors({{{50, 50}, Red}, {{150, 50}, Green}});
  // The parent vanishes alone: the green child behind it comes into view at (50, 50), and the blue
  // one keeps its full strength.
  parent->setOpacity(0);
  expectColors({{{50, 50}, Green}, {{325, 25}, Blue}});
  // With fading passed on, blue at 128 of 255 over black gives 128.
  parent.faded(128)->setFadesChildren(true);
  expectColors({{{325, 25}, {0, 0, 128}}});
}

TEST_P(Paint, NineSlicesKeepTheirCornersAndShowNoSeam) {
  // The Rect is the part that stretches, which leaves corners 30 wide on the left and 5 on the
  // right. The probe 10 in from the upper left corner is in the unstretched red; the one 40 in is
  // past the corner and shows the white of the middle.
  scene->add(make<NineSlice>(quarters, Rect{30, 30, 5, 5})).sized({300, 200}).anchored({}).at({400, 0});
  // The corners need 19 + 19 = 38 but have 16, so they must shrink, and still show red at the
  // upper left and white at the lower right.
  scene->add(make<NineSlice>(quarters, Rect{19, 19, 2, 2})).sized({16, 16}).at({100, 400});
  scene->add(make<NineSlice>(nullptr)).sized({50, 50});
  // Sizes and places that fall between pixels put the joints there too. Being half transparent,
  // the slices would betray an overlap as a brighter column, about 192, and a gap as a darker one.
  scene->add(make<NineSlice>(plainTexture(9, 9, White), Rect{3, 0, 3, 9}))
      .sized({101.3, 50.7})
      .at({200.4, 100.5})
      .faded(128);
  expectColors({{{410, 190}, Red}, {{440, 160}, White}, {{96, 404}, Red}, {{104, 396}, White}});

  const Image image = driver.render();
  const int row = static_cast<int>(380 * stage().stretch().y);
  // The slice spans x 149.75 to 251.05 with joints 3 in from either end. Going from 152 to 249
  // crosses both joints and stays clear of the soft outer edges.
  for (int x = static_cast<int>(152 * stage().stretch().x); x < 249 * stage().stretch().x; ++x) {
    ASSERT_NEAR(image.at(x, row).r, 128, 3) << x;
  }
}

TEST_P(Paint, ARingFillsClockwiseFromTheTop) {
  const auto ring = scene->add(make<ProgressRing>(quarters)).at({100, 100}).scaled(2);
  EXPECT_TRUE(ink().empty());
  ring->run(action::progressTo(1, 100));
  // Half of the way to 100 percent is half a turn: the right side is there, the left side is not
  // yet.
  driver.advance(0.5F);
  expectColors({{{120, 120}, Green}, {{120, 80}, White}, {{80, 80}, Black}, {{80, 120}, Black}});
}

TEST_P(Paint, ClipsNestUnderScaledParents) {
  const auto outer = scene->add(make<Node>()).sized({100, 100}).at({100, 100}).scaled(2);
  // In canvas units the inner node starts at 100 + 2 * 50 = 200 and 100 + 2 * 10 = 120 and is 200
  // by 40. The outer one ends at x 300, so 100 by 40 is left where the two clips meet.
  const auto inner = outer->add(make<Node>()).sized({100, 20}).at({50, 10});
  outer->setClipsChildren(true);
  inner->setClipsChildren(true);
  inner->add(make<ColorLayer>(Red)).at({-300, -300});
  EXPECT_EQ(ink(), Rect(200, 120, 100, 40));

  // Now the inner clip lies wholly outside the outer one. The green strip comes after both and is
  // not a child of either, so neither clip may hold for it.
  inner->setX(500);
  scene->add(make<ColorLayer>(Green, Size{100, 1.5})).at({500, 400});
  EXPECT_EQ(ink().x, 500) << "an empty clip shows nothing, and ends with its node";
}

TEST_P(Paint, ShapesAreDrawnWhereTheyAreGiven) {
  const auto drawing = scene->add(make<Drawing>());
  drawing->fillRect({10, 10, 50, 50}, Red);
  drawing->outlineRect({100, 100, 50, 50}, Green, 4);
  // The repeated point makes a segment of no length, which has no direction. The segments on both
  // sides of it must still be drawn.
  drawing->polyline({{200, 200}, {300, 300}, {300, 300}, {400, 200}}, Blue, 6);
  expectColors({{{30, 30}, Red}, {{100, 120}, Green}, {{125, 125}, Black}, {{250, 250}, Blue}, {{350, 250}, Blue}});
}

TEST_P(Paint, ATextIsDrawnAsWideAsItMeasuresOnOneBaseline) {
  // An H at both ends gives the ink straight edges, so it can be compared with the measured
  // bounds; 2.5 allows for the space beside a letter.
  const auto label = scene->add(make<Label>("HH mừng xuân an khang, mừng xuân an khang HH", Font{})).at({400, 240});
  EXPECT_NEAR(ink().x, label->bounds().x, 2.5);
  EXPECT_NEAR(ink().right(), label->bounds().right(), 2.5);

  label->setText("H");
  const float baseline = ink().y;
  // These letters carry their marks above, so the lower edge of the ink must stay where the plain
  // H had it.
  label->setText("HẪỂ");
  EXPECT_NEAR(ink().y, baseline, 1);
  EXPECT_NEAR(baseline, label->bounds().top() - Font{}.ascent(), 1.01);
}

TEST_P(Paint, ALongLineIsSpacedAsAShortOne) {
  // Long enough to be drawn in more than one piece, and the limit between them falls inside a word.
  std::string text = "l ";
  while (text.size() < 120) text += "ll ";
  const auto label = scene->add(make<Label>(text, Font{})).anchored(anchor::BottomLeft).at({4, 200});

  // The letters are strokes of ink, with one width of gap inside a word and another between words.
  const Image image = driver.render();
  const Point stretch = stage().stretch();
  // A row of pixels 7 above the baseline, which is the label's top less the ascent. It cuts
  // through the upright strokes.
  const int row = static_cast<int>((Canvas.height - label->bounds().top() + Font{}.ascent() - 7) * stretch.y);
  std::vector<int> gaps;
  // The gap is -1 until the first stroke, so the margin on the left is not counted. A bright pixel
  // ends the running gap and starts a new one at 0; further pixels of the same stroke find 0 and
  // add nothing. The margin on the right is not added either, as no stroke ends it.
  for (int x = 0, gap = -1; x < image.width; ++x) {
    const Color seen = image.at(x, row);
    if (std::max({seen.r, seen.g, seen.b}) <= 127) {
      gap += gap >= 0 ? 1 : 0;
    } else if (const int ended = std::exchange(gap, 0); ended > 0) {
      gaps.push_back(ended);
    }
  }
  // The text has 81 strokes, one alone and 40 pairs, which makes 80 gaps, 40 of each kind. If
  // strokes merged or vanished the widths below would mean nothing, so the test stops here.
  ASSERT_EQ(gaps.size(), std::ranges::count(text, 'l') - 1) << testing::PrintToString(gaps);
  // The middle between the narrowest and the widest gap tells those inside a word from those
  // between words.
  const int middle = (std::ranges::min(gaps) + std::ranges::max(gaps)) / 2;
  for (const bool betweenWords : {false, true}) {
    std::vector<int> kind;
    std::ranges::copy_if(gaps, std::back_inserter(kind), [&](int gap) { return (gap > middle) == betweenWords; });
    // A pixel of rounding on either side of a gap.
    EXPECT_LE(std::ranges::max(kind) - std::ranges::min(kind), 2) << testing::PrintToString(gaps);
  }
}

TEST_P(Paint, TextsAreAlignedCutAndTinted) {
  const auto label = scene->add(make<Label>("HH", Font{})).boxed({200, 100}).anchored({});
  label.aligned(Align::Right, VerticalAlign::Bottom);
  EXPECT_NEAR(ink().right(), 200, 2.5);
  EXPECT_LT(ink().top(), 25);

  // Yellow times cyan leaves green alone, which the loop over the pixels relies on. The 300
  // letters are far too many for the box, whose lower edge is at y 200, and must be cut there.
  label.at({0, 200}).colored({255, 255, 0}).tinted({0, 255, 255})->setText(std::string(300, 'H'));
  EXPECT_GE(ink().y, 199);
  for (const Color pixel : driver.render().pixels) ASSERT_EQ(pixel.r + pixel.b, 0);
}

TEST_P(Paint, HugeAndBrokenTextsStillShow) {
  std::string tall;
  for (int line = 0; line < 1000; ++line) tall += "dòng\n";
  // The length of the last text is given because it has a zero byte inside, where a plain C string
  // would end.
  for (const std::string& text :
       {tall, std::string(30000, 'W'), std::string("\xFF\xC3\x28\xF0\x9F\x98\x80\0\xED\xA0\x80", 11)}) {
    scene->removeChildren();
    scene->add(make<Label>(text, Font{})).at({400, 240});
    EXPECT_FALSE(ink().empty());
  }
}

TEST_P(Paint, ABurstShowsAndRemovesItself) {
  // The scene alone holds the burst, so the weak handle turns empty once the burst has removed
  // itself and been freed.
  const Weak<Node> burst =
      scene->add(make<ParticleBurst>(ParticleBurst::Recipe::load("Particles/WinBurst.json"))).at({400, 240});
  driver.advance(0.5F);
  EXPECT_GT(ink().width, 20);
  EXPECT_TRUE(driver.advanceUntil([&] { return !burst; }));
  EXPECT_EQ(ParticleBurst::Recipe::load("missing.json").count, 0);
}

TEST_P(Paint, RedrawingWhatChangedGivesTheSamePixelsAsDrawingAll) {
  const auto clipped = scene->add(make<Node>()).sized({300, 200}).at({200, 100});
  clipped->setClipsChildren(true);
  const std::vector<Handle<Node>> nodes{scene->add(make<Sprite>(quarters)).scaled(9.3F, 7.1F).at({300, 200}),
                                        scene->add(make<ColorLayer>(Blue.withAlpha(90), Size{150, 150})),
                                        scene->add(make<Sprite>(quarters)).mirrored().scaled(1.7F),
                                        scene->add(make<Sprite>(quarters)).rotated(30),
                                        scene->add(make<Label>("Tiến lên", Font{})),
                                        clipped->add(make<NineSlice>(quarters)).sized({170, 90})};
  // This one is kept through all the rounds and drawn after every single change, so what it fails
  // to redraw stays visible. The fresh one of each round has no earlier picture to build on and
  // serves as the measure.
  Offscreen stepwise(GetParam());
  for (int round = 0; round < 6; ++round) {
    for (int change = 0; change < 8; ++change) {
      const Handle<Node>& node = nodes[randomInt(0, 5)];
      switch (randomInt(0, 4)) {
        case 0: node->setVisible(!node->visible()); break;
        case 1: node->setZ(randomInt(0, 3)); break;
        case 2: node->setOpacity(randomInt(0, 1) ? 255 : 100); break;
        // Takes both 3 and 4, so moves come up twice as often as the other changes.
        default: node->setPosition({randomFloat(0, 400), randomFloat(0, 300)});
      }
      stepwise.draw(stage());
    }
    Offscreen fresh(GetParam());
    fresh.draw(stage());
    ASSERT_TRUE(stepwise.image().pixels == fresh.image().pixels) << "round " << round;
  }
}

TEST_P(Paint, EveryKindOfNodeFitsOnOneSheet) {
  // An opaque band around radius 32, from 27 to 37, whose alpha falls to nothing over one more
  // pixel on either side.
  const auto ring = paintedTexture(80, 80, [](int x, int y) {
    return Color{255, 200, 40}.withAlpha(
        static_cast<int>(255 * std::clamp(6 - std::abs(Point{x - 39.5, y - 39.5}.length() - 32), 0.F, 1.F)));
  });
  // The layer has no size of its own and lies behind all the rest. It covers the canvas, which is
  // why the ink at the end must be the whole of it.
  scene->add(make<ColorLayer>(Color{20, 70, 50}));
  scene->add(make<Sprite>(quarters)).at({60, 420});
  scene->add(make<Sprite>(quarters)).at({130, 420}).rotated(30);
  scene->add(make<Sprite>(quarters)).at({200, 420}).scaled(1.5F).unstretched()->cutToCircle(20);
  scene->add(make<NineSlice>(ring, Rect{39, 39, 2, 2})).sized({200, 90}).at({350, 420});
  scene->add(make<ProgressRing>(ring)).at({520, 420})->setPercent(70);
  scene->add(make<Sprite>(ring)).at({600, 420}).scaled(0.3F);
  const auto part = [](Color color) { return make<Sprite>(plainTexture(200, 4, color)); };
  scene->add(make<Slider>(part(White), part(Red), make<Sprite>(ring).scaled(0.4F)))
      .at({740, 340})
      .rotated(-90)
      ->setValue(0.4F);
  const auto drawing = scene->add(make<Drawing>());
  drawing->outlineRect({480, 40, 280, 120}, {220, 30, 30, 166});
  drawing->polyline({{490, 50}, {560, 150}, {640, 70}, {750, 110}}, {255, 220, 0});
  float y = 350;
  for (const Font font : {Font{Typeface::Regular, 12}, Font{Typeface::Regular, 16}, Font{}, Font{Typeface::Bold, 27}}) {
    scene->add(make<Label>("TIẾN LÊN ĐẾM LÁ Bạn có muốn rời bàn? 1.250.000", font))
        .anchored(anchor::Left)
        .at({20, y -= 30});
  }
  scene->add(make<Label>("Chức năng này đang trong quá trình phát triển. Xin thử lại sau.", Font{}))
      .wrapped(200)
      .aligned(Align::Center)
      .at({130, 130});
  scene->add(make<ParticleBurst>(ParticleBurst::Recipe::load("Particles/WinBurst.json"))).at({350, 100});
  // Late enough for the burst to be in flight, and soon enough that it is still there for the
  // screenshot.
  driver.advance(0.7F);
  EXPECT_EQ(ink(), Rect(Canvas));
  driver.screenshot("engine-nodes-" + std::to_string(static_cast<int>(GetParam().width)));
}

TEST(Labels, TheSizeIsRightAtOnce) {
  const auto widthOf = [](const char* text) { return make<Label>(text, Font{})->width(); };
  EXPECT_EQ(widthOf(""), 0);
  // Blanks at the ends count in the width.
  EXPECT_FLOAT_EQ(widthOf(" a "), widthOf("a") + 2 * widthOf(" "));
  EXPECT_GT(widthOf(" "), 0);
  EXPECT_LE(Font::named("UTM Alter Gothic.ttf", 27).widthOf("TIẾN LÊN ĐẾM LÁ"), 170);

  const auto label = make<Label>("aa aaa aa\n\na", Font{});
  EXPECT_EQ(label->lineCount(), 3);
  // The width holds four letters and a blank. Neither "aa aaa" nor "aaa aa" fits, so the first
  // line becomes three, and with the empty line and the last one that makes 5.
  EXPECT_EQ(label.wrapped(widthOf("aa aa"))->lineCount(), 5);
  // Breaking inside words gives "aa aa" and "a aa", then the empty line and the last one: 4.
  label->setWrap(Wrap::Anywhere);
  label->setLineHeight(30);
  EXPECT_EQ(label->height(), 4 * 30);
  // A line takes at least one letter however narrow it is. The seven letters of the first line,
  // the empty line and the last letter make 9, and blanks get no line of their own.
  EXPECT_EQ(label.wrapped(1)->lineCount(), 9);
}

TEST(Textures, TheyAreDecodedByContentAndAFailureIsNotKept) {
  const support::Driver driver;
  const auto file = files::writablePath() / "really-a-png.jpg";
  ASSERT_TRUE(plainTexture(3, 2, Red)->image().savePng(file));
  const std::string png = *files::read(file);
  // The good bytes were read before this. The file now holds a picture 5000 wide, whole but
  // refused, for the list of bad ones.
  ASSERT_TRUE(plainTexture(5000, 1, Red)->image().savePng(file));

  for (const std::string& bad : {std::string(), png.substr(0, 40), std::string("\xFF\xD8\xFF"), *files::read(file)}) {
    EXPECT_EQ(Texture::cached("key", [&] { return Texture::decode(bad, "key"); }), nullptr);
  }
  // The same key as in the failures above: had one of them been kept, this would return null.
  const TexturePtr texture = Texture::cached("key", [&] { return Texture::decode(png, "key"); });
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->size(), Size(3, 2));
  // A loader that yields null shows that the kept texture is returned and the loader's result is
  // not used.
  EXPECT_EQ(Texture::cached("key", [] { return nullptr; }), texture);
}

TEST(Textures, AnUnfilteredPngShowsItsPixelsAndADamagedOneIsRefused) {
  const support::Driver driver;
  const CapturedLog log;
  // Alpha falls from 255 to 55 across the columns. The expected pixels are read back from a
  // texture, as the decoded ones are below.
  const Image drawn = paintedTexture(5, 3, [](int x, int y) {
                        return Color{static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(80 * y), 200,
                                     static_cast<std::uint8_t>(255 - 50 * x)};
                      })->image();
  const std::string compressed = support::compressedRows(drawn);
  const std::string png = support::unfilteredPng(support::pngHeader(5, 3), compressed);
  // The last argument is spelled out because a call through a function pointer cannot use default
  // arguments.
  for (const auto decode : {Texture::decode, Texture::decodeInBackground}) {
    const TexturePtr texture = decode(png, "unfiltered", 1);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->size(), Size(5, 3));
    EXPECT_EQ(texture->image().pixels, drawn.pixels);
  }

  // Checksums that hold over rows that do not decode, or that are not all there.
  std::string flipped = compressed;
  flipped[compressed.size() / 2] = static_cast<char>(flipped[compressed.size() / 2] ^ 0x10);
  // The first header promises four rows where the data has three; the second has one bit changed
  // in its compressed data.
  for (const std::string& damaged : {support::unfilteredPng(support::pngHeader(5, 4), compressed),
                                     support::unfilteredPng(support::pngHeader(5, 3), flipped)}) {
    EXPECT_EQ(Texture::decode(damaged, "damaged"), nullptr);
    // Decoding in the background returns a texture before the rows are unpacked, so the damage
    // shows later, as an image without pixels.
    const TexturePtr later = Texture::decodeInBackground(damaged, "damaged");
    ASSERT_NE(later, nullptr) << "only the checksums are read at once";
    EXPECT_TRUE(later->image().pixels.empty());
  }
  EXPECT_THAT(log.lines(), testing::Each("No picture damaged: it does not decode"));
  // Four decodes have failed by now, two for each damaged picture, but they leave two lines in
  // all.
  EXPECT_EQ(log.lines().size(), 2U);

  // A cut file, or one whose checksum fails, is refused at once.
  std::string badChecksum = png;
  badChecksum[44] = static_cast<char>(badChecksum[44] ^ 1);
  for (const std::string& refused : {png.substr(0, 50), badChecksum}) {
    EXPECT_EQ(Texture::decodeInBackground(refused, "refused"), nullptr);
  }
}

}  // namespace
}  // namespace engine
