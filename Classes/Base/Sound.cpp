/*
 * Plays one effect at a time, and music beside it; the mute flag is tested only when a sound
 * starts, not when effects stop.
 */
#include "Base/Sound.h"

#include "engine/Audio.h"
#include "engine/Log.h"

bool SoundEffect = false;

void playSoundEffect(Sound sound) {
  if (SoundEffect) return;
  stopSoundEffect();
  engine::log("PlaySound: ", engine::audio::playEffect(sound.name));
}

void playClick() { playSoundEffect(sound::Click); }

void stopSoundEffect() { engine::audio::stopAllEffects(); }

void playSoundBg(Sound sound) {
  if (!SoundEffect) engine::audio::playMusic(sound.name);
}
