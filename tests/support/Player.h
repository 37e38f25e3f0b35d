#pragma once

#include <string_view>

#include "Assets.h"
#include "tests/support/Driver.h"

namespace support {

/// The driver, with what a player of this client can do besides: its pictures and its on-screen keyboard.
class Player : public Driver {
 public:
  /// Takes its pictures from the set that suits its stretch, as the client chooses at launch.
  explicit Player(std::optional<engine::Size> pixels = std::nullopt);
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;
  ~Player();

  using Driver::findPicture;
  using Driver::seesPicture;
  using Driver::tap;

  void tap(Picture picture) { tapPicture(picture.name); }
  bool seesPicture(Picture picture) const { return seesPicture(picture.name); }
  std::optional<Sighting> findPicture(Picture picture) const { return findPicture(picture.name); }
  int countPictures(Picture picture) const;
  /// Whether the sound has started since the last call, or the last takeSounds().
  bool heard(Sound sound);

  /// Waits up to `limit` seconds for a text to show.
  bool waitsFor(std::string_view text, float limit = 5);

  /// Waits for the keyboard to be up and taps a key for each character, changing page and case as needed.
  void type(std::string_view text);
  /// Taps the keyboard's Enter key, and waits for what slides.
  void pressEnter();
};

}  // namespace support
