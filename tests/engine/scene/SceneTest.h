/*
 * Gives the scene tests a driver with an empty scene on show, a list of events, and pictures
 * painted by a function. Callbacks made by note() fill the list, and takeEvents() empties it
 * between steps.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Layer.h"
#include "tests/support/Driver.h"

namespace engine {

inline constexpr Color Black{0, 0, 0}, White{255, 255, 255}, Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255};

/// An empty running scene, and a list for what happens in it.
class SceneTest : public testing::Test {
 protected:
  explicit SceneTest(std::optional<Size> pixels = Canvas) : driver(pixels) {}

  auto note(std::string event) {
    return [this, event] { events.push_back(event); };
  }
  std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

  // The order matters: the scene needs the driver to be shown, and the events, destroyed last,
  // outlive both, so a note() called during their teardown still has its list.
  std::vector<std::string> events;
  support::Driver driver;
  Handle<Node> scene = driver.show(make<Node>());
};

// Calls colorAt row by row from the top, with y growing downwards.
inline TexturePtr paintedTexture(int width, int height, const std::function<Color(int x, int y)>& colorAt) {
  Image image{width, height, {}};
  for (int i = 0; i < width * height; ++i) image.pixels.push_back(colorAt(i % width, i / width));
  return Texture::fromImage(image, "painted");
}

inline TexturePtr plainTexture(int width, int height, Color color) {
  return paintedTexture(width, height, [=](int, int) { return color; });
}

}  // namespace engine
