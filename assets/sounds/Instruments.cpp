/*
 * Synthesises instruments and effects as clips. Pitched sounds start in oscillate, which turns a
 * pitch curve into a running phase for a waveform, or in ring, which stacks struck sines; noise
 * supplies the unpitched part. The instruments then layer, filter and fade such clips. Random
 * numbers come from generators seeded inside each call, so equal arguments draw equal numbers and
 * calls share no state.
 */
#include "Instruments.h"

#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace synth {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr double HighestOvertone = 9000;

/// One mode of a ringing body: its frequency and its length as shares of the fundamental's.
struct Mode {
  double ratio;
  double gain;
  double length;
};

Clip ring(double pitch, double seconds, std::initializer_list<Mode> modes) {
  Clip clip;
  for (const Mode& mode : modes) {
    // Modes at or above the limit are left out, not lowered: a bell at 1870 Hz loses its 5.4 mode
    // at 10098 Hz and keeps the 2.76 one at 5161 Hz.
    if (pitch * mode.ratio < HighestOvertone) {
      clip.add(0, sine(pitch * mode.ratio, seconds * mode.length).struck(), mode.gain);
    }
  }
  return clip;
}

/// `wave` gets the phase and the time. The vibrato, a share of the pitch, sets in gradually.
template <typename Wave>
Clip oscillate(const Curve& pitch, double seconds, double vibrato, Wave wave) {
  constexpr double VibratoRate = 5.5;
  double phase = 0;
  return {seconds, [&](double t) {
            // The vibrato reaches its full depth after half a second.
            const double waver = vibrato * std::min(1.0, 2 * t) * std::sin(Turn * VibratoRate * t);
            // The phase is summed step by step, because pitch times time would make the wave jump
            // when the pitch bends. The sum is right only with one call per sample, in order of
            // time.
            phase += Turn * pitch(t / seconds) * (1 + waver) / SampleRate;
            return wave(phase, t);
          }};
}

/// Sums `count` harmonics, the nth at `falloff` to the nth power over n.
double harmonics(double phase, int count, double falloff) {
  double sum = 0;
  // The gain starts at 1, so the fundamental has full strength: with a falloff of 0.5 the first
  // three harmonics weigh 1, 0.25 and 0.083.
  double gain = 1;
  for (int n = 1; n <= count; ++n, gain *= falloff) sum += gain * std::sin(n * phase) / n;
  return sum;
}

std::minstd_rand generator(int seed) {
  // The seed sequence spreads neighbouring seeds apart. Given directly, the seeds 1, 2 and 3 would
  // all make this generator's first draw land close to 0.
  std::seed_seq sequence{seed};
  return std::minstd_rand(sequence);
}

double draw(std::minstd_rand& random) { return static_cast<double>(random()) / std::minstd_rand::max(); }

}  // namespace

double note(int step) {
  constexpr double MiddleC = 261.63;
  constexpr std::array Semitones{0, 2, 5, 7, 9};
  // Rounding down, not towards zero, keeps the index from 0 to 4 for negative steps too: step -4
  // gives octave -1 and index 1, which is 10 semitones below middle C, about 147 Hz.
  const int octave = static_cast<int>(std::floor(step / 5.0));
  return MiddleC * std::exp2(octave + Semitones.at(static_cast<std::size_t>(step - 5 * octave)) / 12.0);
}

double scatter(int index) {
  auto random = generator(index);
  return draw(random);
}

Clip noise(double seconds, int seed) {
  auto random = generator(seed);
  return {seconds, [&](double) { return 2 * draw(random) - 1; }};
}

Clip sine(const Curve& pitch, double seconds) {
  return oscillate(pitch, seconds, 0, [](double phase, double) { return std::sin(phase); });
}

Clip reed(const Curve& pitch, double seconds) {
  return oscillate(pitch, seconds, 0.008, [](double phase, double) { return harmonics(phase, 12, 0.95); });
}

Clip zither(double pitch, double seconds) {
  // The falloff sinks from 1 towards 0.45 and is at 0.72 after a tenth of a second, so the tone
  // starts bright and mellows as it rings.
  const auto string = [](double phase, double t) { return harmonics(phase, 8, 0.45 + 0.55 * std::exp(-7 * t)); };
  return oscillate(pitch, seconds, 0.01, string).struck();
}

Clip monochord(const Curve& pitch, double seconds) {
  const auto string = [&](double phase, double t) { return harmonics(phase, 4, 0.5) * std::exp(-2 * t / seconds); };
  return oscillate(pitch, seconds, 0.015, string).faded(0.006, seconds / 3);
}

Clip horn(double pitch, double seconds) {
  // The second reed is 0.4 percent sharp, so the two beat slowly, at 1.76 Hz for a 440 Hz note.
  // The cutoffs are multiples of the pitch, so high and low notes keep a like share of overtones.
  return reed(pitch, seconds)
      .add(0, reed(pitch * 1.004, seconds), 0.5)
      .lowPassed({4 * pitch, 5 * pitch, 2 * pitch})
      .faded(0.025, seconds / 2);
}

Clip bell(double pitch, double seconds) {
  return ring(pitch, seconds, {{1, 1, 1}, {2.01, 0.3, 0.7}, {2.76, 0.25, 0.5}, {5.4, 0.1, 0.25}});
}

Clip gong(double pitch, double seconds) {
  // The modes at 1 and 1.012 lie close enough to beat, about 1.8 times a second for a gong at 147
  // Hz.
  return ring(pitch, seconds,
              {{1, 0.7, 1}, {1.012, 0.3, 1}, {2.01, 0.5, 0.9}, {2.93, 0.4, 0.7}, {4.17, 0.25, 0.5}, {5.43, 0.15, 0.4}});
}

Clip drum(double pitch, double seconds) {
  // The overtone and the skin's slap carry the beat on a phone's speaker, which has no bass.
  return sine({1.6 * pitch, pitch, 0.9 * pitch, 0.85 * pitch}, seconds)
      .struck()
      .add(0, sine({3.4 * pitch, 2.3 * pitch}, seconds / 2).struck(), 0.45)
      .add(0, noise(0.06).bandPassed(700, 1).struck(), 0.9);
}

Clip woodBlock(double pitch) { return ring(pitch, 0.09, {{1, 1, 1}, {1.58, 0.35, 0.6}, {2.9, 0.2, 0.35}}); }

Clip voice(const Curve& pitch, double seconds) {
  const Clip throat = reed(pitch, seconds).add(0, noise(seconds), 0.12);
  return throat.bandPassed(850, 4)
      .add(0, throat.bandPassed(1300, 5), 0.8)
      .add(0, throat.bandPassed(2800, 6), 0.4)
      .add(0, throat.lowPassed(400), 0.2)
      .faded(0.02, seconds / 2);
}

Clip cardSlide(int seed) {
  const double tone = 1800 + 700 * scatter(seed);
  return noise(0.075, seed)
      .bandPassed({tone, 2 * tone}, 1.4)
      .faded(0.04, 0.03)
      .add(0.05, noise(0.04, seed + 1).bandPassed(1100, 1).struck(), 2.2);
}

Clip cardSlap(int seed) {
  return noise(0.04, seed)
      .bandPassed(3000, 1)
      .faded(0.03, 0.01)
      .add(0.025, noise(0.11, seed + 1).bandPassed({1900 + 600 * scatter(seed), 800}, 0.9).struck(), 4)
      .add(0.025, sine({280, 150}, 0.1).struck(), 0.8);
}

Clip chip(int seed) {
  return ring(2100 + 900 * scatter(seed), 0.08, {{1, 1, 1}, {1.47, 0.6, 0.7}, {2.09, 0.35, 0.5}, {0.41, 0.4, 0.4}})
      .add(0, noise(0.015, seed).bandPassed(4000, 1).struck(), 0.9);
}

Clip whoosh(double seconds) { return noise(seconds).bandPassed({400, 1700, 700}, 2.5).faded(seconds / 2, seconds / 2); }

Clip bubble(double pitch) { return sine({pitch, 2.2 * pitch}, 0.11).struck(); }

}  // namespace synth
