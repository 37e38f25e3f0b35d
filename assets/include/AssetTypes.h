#pragma once

#include <string_view>

/// Names a picture: a slot of the picture packs ("data_1_16") or a file ("img/avt.png"). Empty means no picture.
struct Picture {
  /// The part of a nine-slice picture that stretches, in pixels from the top left. All zero for other pictures.
  struct Centre {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr bool operator==(const Centre&) const = default;
  };

  std::string_view name;
  Centre centre{};

  constexpr explicit operator bool() const { return !name.empty(); }
  constexpr bool operator==(const Picture&) const = default;
};

/// Every picture is drawn twice: for the 800 x 480 canvas, and at twice that width and height for a stretched screen.
/// Both show at the same size in points.
enum class PictureSet { Small, Doubled };

/// Names a sound by its file ("sound/3.mp3"). Empty means no sound.
struct Sound {
  std::string_view name;

  constexpr explicit operator bool() const { return !name.empty(); }
  constexpr bool operator==(const Sound&) const = default;
};
