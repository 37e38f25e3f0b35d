/*
 * Lets a test use the client's on-screen keyboard and ask about its pictures and sounds. The
 * constructor picks the picture set through process-wide state, and the destructor puts the small
 * set back for whatever runs next. Typing looks keys up by the captions that show at that moment,
 * so it depends on the keyboard having slid fully up and on its current page and case.
 */
#include "tests/support/Player.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "Base/Keyboard.h"
#include "Base/PicturePacks.h"

namespace support {
namespace {

constexpr float SlideSeconds = input::Keyboard::SlideSeconds + 3 * Driver::FrameSeconds;
constexpr engine::Point EnterKey{740, 29};

/// Taps the key with this caption, if the page that shows has it.
bool tapKey(Driver& driver, std::string_view caption) {
  // The parent check keeps a text elsewhere on the screen, with the same caption, from being taken
  // for a key.
  const auto labels = driver.labels();
  const auto key = std::ranges::find_if(labels, [&](const Sighting& label) {
    return label.what == caption && label.node->parent() == input::Keyboard::getInstance();
  });
  if (key != labels.end()) driver.tap(key->where.center());
  return key != labels.end();
}

// Captions are matched exactly: for 'a' while "A" shows, the first look fails, Shift is tapped and
// the second look finds "a". Shift is not tapped back, so the next letter starts from the case
// this one left.
bool tapKeyInEitherCase(Player& player, char character) {
  const std::string caption = character == ' ' ? "Space" : std::string(1, character);
  if (tapKey(player, caption)) return true;
  if (!std::isalpha(static_cast<unsigned char>(character))) return false;
  player.tap(picture::KeyShift);
  return tapKey(player, caption);
}

bool waitForKeyboard(Driver& driver) {
  const auto isUp = [] {
    const auto* keyboard = input::Keyboard::getInstance();
    return keyboard != nullptr && keyboard->isShown() && keyboard->y() == 0;
  };
  if (driver.advanceUntil(isUp, 1)) return true;
  ADD_FAILURE() << "the keyboard does not show";
  return false;
}

}  // namespace

Player::Player(std::optional<engine::Size> pixels) : Driver(pixels) {
  Util::usePictureSet(Util::pictureSetFor(stage().stretch()));
}

Player::~Player() { Util::usePictureSet(PictureSet::Small); }

int Player::countPictures(Picture picture) const {
  return static_cast<int>(std::ranges::count(pictures(), picture.name, &Sighting::what));
}

bool Player::heard(Sound sound) { return std::ranges::count(takeSounds(), sound.name) > 0; }

bool Player::waitsFor(std::string_view text, float limit) {
  return advanceUntil([&] { return sees(text); }, limit);
}

void Player::type(std::string_view text) {
  if (!waitForKeyboard(*this)) return;
  for (const char character : text) {
    if (tapKeyInEitherCase(*this, character)) continue;
    // A digit after a letter fails at first, since its page does not show; the page key is then
    // tapped and the character tried once more.
    if (!tapKey(*this, "123")) tapKey(*this, "ABC");
    if (!tapKeyInEitherCase(*this, character)) ADD_FAILURE() << "the keyboard has no key for '" << character << "'";
  }
}

void Player::pressEnter() {
  if (!waitForKeyboard(*this)) return;
  tap(EnterKey);
  advance(SlideSeconds);
}

}  // namespace support
