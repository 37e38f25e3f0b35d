#pragma once

#include <memory>
#include <string>
#include <string_view>

/// Sound effects and one music channel, for the main thread. Files are named from the assets path, as in
/// "sound/3.mp3". No call waits for the device, and without a device they all do nothing.
namespace engine::audio {

/// Names one playing of an effect. It is never 0, and stopping one that has ended is harmless.
using EffectId = unsigned;

EffectId playEffect(std::string_view file, bool loop = false);
void stopEffect(EffectId id);
void stopAllEffects();

/// Plays the file once, in place of what the music channel is playing. Stopping effects does not touch it.
void playMusic(std::string_view file);
void stopMusic();

/// Where sound goes: the sound device, or a test's record.
class Output {
 public:
  virtual ~Output() = default;
  virtual void playEffect(EffectId id, const std::string& file, bool loop) = 0;
  virtual void stopEffect(EffectId id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void playMusic(const std::string& file) = 0;
  virtual void stopMusic() = 0;
};

/// Sends sound to `output` from now on; null restores the sound device.
void setOutput(std::shared_ptr<Output> output);

/// Ends all sound and lets go of the output. A later sound opens the device again.
void shutDown();

}  // namespace engine::audio
