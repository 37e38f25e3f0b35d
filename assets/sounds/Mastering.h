#pragma once

#include <string>

#include "Clip.h"

namespace synth {

double decibels(double amplitude);

/// The level of the loudest tenth of a second, in decibels below full scale.
double loudness(const Clip& clip);

/// Brings a clip to the common loudness plus `trim` decibels, with headroom and with silent ends.
Clip mastered(const Clip& clip, double trim);

/// The bytes of an MP3 file. Throws std::runtime_error when the encoder fails.
std::string encodeMp3(const Clip& clip);

}  // namespace synth
