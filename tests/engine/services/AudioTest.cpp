/*
 * Plays short generated sounds through the engine's audio functions and reads back what the mixer
 * wrote to a file. The fixture makes the sounds and points SDL at the file before a test plays
 * anything. The mixer works at its own pace, so the tests poll for an expected level, or for the
 * file being open, instead of looking once.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "engine/Audio.h"
#include "engine/Files.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Eventually.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// Listens to the real mixer through SDL's driver that writes to a file. Each sound holds one level throughout, so
/// the last sample tells which of them are playing.
class Audio : public testing::Test {
 protected:
  // No two mixes have the same sum: 5000 can only be spin with fanfare, and a fanfare playing
  // twice would give 8000 by itself.
  static constexpr std::int16_t Spin = 1000;
  static constexpr std::int16_t Click = 2000;
  static constexpr std::int16_t Fanfare = 4000;

  Audio() {
    files::setAssetsPath(folder_.path());
    // A hundredth of a second is heard steadily only when looped, while the 20 seconds of the
    // others outlast the checks.
    writeSound("spin.wav", Spin, 0.01);
    writeSound("click.wav", Click, 20);
    writeSound("fanfare.wav", Fanfare, 20);
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", speaker_.c_str(), 1);
  }

  ~Audio() override {
    // The mixer lets go of its file here, before the members are destroyed and the folder with
    // them.
    audio::shutDown();
    files::setAssetsPath({});
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  bool comesToPlay(int level) const {
    return eventually([&] {
      std::error_code error;
      const auto bytes = files::readPart(speaker_, std::filesystem::file_size(speaker_, error) - 2, 2);
      // No sound has the level -1, so an output that can't be read yet counts as no match and is
      // tried again.
      std::int16_t sample = -1;
      if (bytes) std::memcpy(&sample, bytes->data(), sizeof sample);
      return sample == level;
    });
  }

  bool deviceIsOpen() const {
    std::error_code error;
    for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
      if (std::filesystem::equivalent(descriptor, speaker_, error)) return true;
    }
    return false;
  }

  CapturedLog captured;

 private:
  void writeSound(const std::string& name, std::int16_t level, double seconds) {
    constexpr int Rate = 44100;
    constexpr int FrameBytes = 4;
    const auto bytes = [](auto value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    // For 0.01 seconds this is 441 frames of 4 bytes, 1764 bytes in all.
    const int length = static_cast<int>(seconds * Rate) * FrameBytes;
    // Doubling from 2 bytes overshoots, to 2048 for a length of 1764, and substr cuts off the
    // surplus below.
    std::string samples = bytes(level);
    while (std::ssize(samples) < length) samples += samples;
    // Plain PCM in two channels of 16 bits. These fields add up to the 16 bytes announced before
    // them, and WAVE wants them little-endian, as the host must be.
    const std::string format = bytes(short{1}) + bytes(short{2}) + bytes(Rate) + bytes(Rate * FrameBytes) +
                               bytes(short{FrameBytes}) + bytes(short{16});
    const std::string wave = "WAVEfmt " + bytes(16) + format + "data" + bytes(length) + samples.substr(0, length);
    files::write(folder_ / name, "RIFF" + bytes(static_cast<int>(wave.size())) + wave);
  }

  TemporaryFolder folder_;
  files::Path speaker_ = folder_ / "speaker.raw";
};

TEST_F(Audio, EffectsAndMusicStopIndependently) {
  const auto spin = audio::playEffect("spin.wav", true);
  const auto click = audio::playEffect("click.wav");
  audio::playMusic("fanfare.wav");
  // Asking again for the music that is playing must not add a second copy.
  audio::playMusic("fanfare.wav");
  audio::stopEffect(0);
  ASSERT_TRUE(comesToPlay(Spin + Click + Fanfare));

  audio::stopEffect(click);
  ASSERT_TRUE(comesToPlay(Spin + Fanfare));
  audio::stopAllEffects();
  ASSERT_TRUE(comesToPlay(Fanfare));

  audio::playEffect("click.wav");
  audio::stopEffect(spin);  // its channel is the click's by now
  audio::stopMusic();
  ASSERT_TRUE(comesToPlay(Click));
}

TEST_F(Audio, TheDeviceIsClosedDuringSilenceAndOpensAgain) {
  audio::playEffect("spin.wav");
  ASSERT_TRUE(eventually([&] { return deviceIsOpen(); }));
  ASSERT_TRUE(eventually([&] { return !deviceIsOpen(); }));

  audio::playEffect("spin.wav", true);
  EXPECT_TRUE(comesToPlay(Spin));
}

TEST_F(Audio, AMissingFileIsLoggedOnce) {
  audio::playEffect("missing.mp3");
  audio::playMusic("missing.mp3");
  audio::playEffect("click.wav");
  ASSERT_TRUE(comesToPlay(Click));
  EXPECT_THAT(captured.lines(), ElementsAre(StartsWith("Cannot play missing.mp3")));
}

TEST_F(Audio, NoDeviceIsNoError) {
  ::setenv("SDL_AUDIODRIVER", "none-such", 1);
  // The caller still gets a usable id, and the two attempts to play log a single line.
  EXPECT_NE(audio::playEffect("click.wav"), 0U);
  audio::playMusic("fanfare.wav");
  audio::stopAllEffects();
  EXPECT_THAT(captured.lines(), ElementsAre(StartsWith("Playing without sound")));
}

}  // namespace
}  // namespace engine
