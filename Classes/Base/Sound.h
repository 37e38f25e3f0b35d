#pragma once

#include "Assets.h"
#include "engine/Audio.h"

/// The mute switch: true while the player has turned the sound off. It is not stored.
extern bool SoundEffect;

/// Cuts every other effect short.
void playSoundEffect(Sound sound);
void playClick();
/// Leaves the other effects playing. Gives 0 while muted.
engine::audio::EffectId playSoundEffectLoop(Sound sound, bool loop);
void stopSoundEffect(engine::audio::EffectId id);
void stopSoundEffect();
/// Plays once on the music channel, which effects do not cut short.
void playSoundBg(Sound sound);
