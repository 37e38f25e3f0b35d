#pragma once

#include "Assets.h"

/// The mute switch: true while the player has turned the sound off. It is not stored.
extern bool SoundEffect;

/// Cuts every other effect short.
void playSoundEffect(Sound sound);
void playClick();
void stopSoundEffect();
/// Plays once on the music channel, which effects do not cut short.
void playSoundBg(Sound sound);
