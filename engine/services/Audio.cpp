/*
 * Passes sound calls to the current output. Playing makes the default output if there is none,
 * while stopping uses only an existing one, so it never opens a device.
 */
#include "engine/Audio.h"

#include "engine/services/Replaceable.h"
#include "engine/services/SoundDevice.h"

namespace engine::audio {
namespace {

Replaceable<Output> currentOutput(makeSoundDevice);
EffectId lastEffectId = 0;

}  // namespace

EffectId playEffect(std::string_view file, bool loop) {
  // The first id is 1, as the mixer's channels hold 0 until they play an effect.
  const EffectId id = ++lastEffectId;
  currentOutput.get()->playEffect(id, std::string(file), loop);
  return id;
}

void stopEffect(EffectId id) {
  if (const auto output = currentOutput.existing()) output->stopEffect(id);
}

void stopAllEffects() {
  if (const auto output = currentOutput.existing()) output->stopAllEffects();
}

void playMusic(std::string_view file) { currentOutput.get()->playMusic(std::string(file)); }

void stopMusic() {
  if (const auto output = currentOutput.existing()) output->stopMusic();
}

void setOutput(std::shared_ptr<Output> output) { currentOutput.replace(std::move(output)); }

void shutDown() { currentOutput.replace(nullptr); }

}  // namespace engine::audio
