/*
 * Encodes generated pictures as PNG, decodes them in the background and compares the pixels with
 * the originals. Asking a texture for its image has to give finished pixels, however far the
 * decoding has come.
 */
#include <gtest/gtest.h>

#include "engine/Texture.h"
#include "tests/support/PlainPng.h"

namespace engine {
namespace {

Image striped(int width, int height, std::uint8_t shade) {
  Image image{width, height, {}};
  for (int i = 0; i < width * height; ++i) {
    // Red tells the picture, blue the row, and green changes from pixel to pixel, so swapped
    // pictures, rows or bands show up in the comparison.
    image.pixels.push_back({shade, static_cast<std::uint8_t>(i % 251), static_cast<std::uint8_t>(i / width), 255});
  }
  return image;
}

TEST(Decoding, ManyPicturesDecodeSideBySideAndOneThatGoesFirstIsNoTrouble) {
  std::vector<Image> images;
  std::vector<TexturePtr> textures;
  for (int i = 0; i < 40; ++i) {
    images.push_back(striped(64 + i, 48, static_cast<std::uint8_t>(i)));
    textures.push_back(Texture::decodeInBackground(support::unfilteredPng(images.back()), "striped"));
    ASSERT_NE(textures.back(), nullptr);
    EXPECT_EQ(textures.back()->size(), Size(64 + i, 48));
  }
  // Every third texture goes while its decoding may still be under way, and the others must not
  // suffer.
  for (std::size_t i = 0; i < textures.size(); i += 3) textures[i].reset();
  for (std::size_t i = 0; i < textures.size(); ++i) {
    if (textures[i]) {
      EXPECT_EQ(textures[i]->image().pixels, images[i].pixels) << i;
    }
  }
}

TEST(Decoding, APictureOfTwoPixelsAPointHasHalfTheSize) {
  const Image image = striped(60, 40, 9);
  const auto texture = Texture::decodeInBackground(support::unfilteredPng(image), "doubled", 2);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->size(), Size(30, 20));
  EXPECT_EQ(texture->pixelsPerPoint(), 2);
  EXPECT_EQ(texture->image().width, 60);
  // A width of 61 pixels can't be halved into whole points, so the picture is refused.
  EXPECT_EQ(Texture::decodeInBackground(support::unfilteredPng(striped(61, 40, 9)), "odd", 2), nullptr);
}

TEST(Decoding, APictureInBandsDecodesItsBandsSideBySideOrAsAWhole) {
  const Image image = striped(70, 100, 3);
  const std::string banded = support::bandedPng(image, 16);
  const auto inBands = Texture::decodeInBackground(banded, "banded");
  ASSERT_NE(inBands, nullptr);
  EXPECT_EQ(inBands->image().pixels, image.pixels);
  EXPECT_EQ(Texture::decode(banded, "whole")->image().pixels, image.pixels);
}

}  // namespace
}  // namespace engine
