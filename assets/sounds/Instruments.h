#pragma once

#include "Clip.h"

namespace synth {

/// The pitch of a step of the five-note scale hò, xự, xang, xê, cống; step 0 is middle C and step 5 its octave.
double note(int step);

/// A repeatable number from 0 to 1, so that every build makes the same files.
double scatter(int index);

Clip noise(double seconds, int seed = 0);
Clip sine(const Curve& pitch, double seconds);
/// A tone rich in overtones, to be filtered into horns and voices.
Clip reed(const Curve& pitch, double seconds);

/// A plucked đàn tranh string, with the vibrato that the left hand gives a long note.
Clip zither(double pitch, double seconds);
/// The đàn bầu: one pure string, bent while it rings.
Clip monochord(const Curve& pitch, double seconds);
Clip horn(double pitch, double seconds);
Clip bell(double pitch, double seconds);
Clip gong(double pitch, double seconds);
Clip drum(double pitch, double seconds);
Clip woodBlock(double pitch);
/// A cartoon voice singing "ah".
Clip voice(const Curve& pitch, double seconds);

Clip cardSlide(int seed);
Clip cardSlap(int seed);
Clip chip(int seed);
Clip whoosh(double seconds);
Clip bubble(double pitch);

}  // namespace synth
