#include "Base/Sound.h"

#include "engine/Log.h"

bool SoundEffect = false;

void playSoundEffect(Sound sound) {
  if (SoundEffect) return;
  stopSoundEffect();
  engine::log("PlaySound: ", engine::audio::playEffect(sound.name));
}

void playClick() { playSoundEffect(sound::Click); }

engine::audio::EffectId playSoundEffectLoop(Sound sound, bool loop) {
  return SoundEffect ? 0 : engine::audio::playEffect(sound.name, loop);
}

void stopSoundEffect(engine::audio::EffectId id) { engine::audio::stopEffect(id); }

void stopSoundEffect() { engine::audio::stopAllEffects(); }

void playSoundBg(Sound sound) {
  if (!SoundEffect) engine::audio::playMusic(sound.name);
}
