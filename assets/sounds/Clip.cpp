/*
 * Synthesises sound as arrays of samples. Most operations build a new clip by giving the
 * constructor a wave that reads the old samples by time, whereas `add` changes its clip in place.
 * The constructor runs the wave at once and in order, one call per sample. The filters and the
 * echo lines rely on that, because they carry state from one call to the next.
 */
#include "Clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double Attack = 0.002;
// `exp(-6)` leaves about 0.25 percent of the level.
constexpr double DecayDepth = 6;

/// A two-pole state-variable filter, which stays stable while its frequency moves.
struct Filter {
  double band = 0;
  double low = 0;
  double bandState = 0;
  double lowState = 0;

  // `band` and `low` are computed from the old states, so these are updated last. `frequency` must
  // stay below half of `SampleRate`, where the tangent runs off to infinity.
  void feed(double sample, double frequency, double sharpness) {
    const double g = std::tan(std::numbers::pi * frequency / SampleRate);
    band = (bandState + g * (sample - lowState)) / (1 + g * (g + 1 / sharpness));
    low = lowState + g * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
  }
};

double ease(double progress) { return progress >= 1 ? 1 : 0.5 - 0.5 * std::cos(std::numbers::pi * progress); }

}  // namespace

// Rounds because a time made from `i / SampleRate` may multiply back to just under `i`; cutting it
// off would then read the sample before.
std::size_t sampleCount(double seconds) { return static_cast<std::size_t>(std::lround(seconds * SampleRate)); }

Curve::Curve(double constant) : points_{constant} {}

Curve::Curve(std::initializer_list<double> points) : points_(points) {}

// With points 200, 400 and 100, progress 0.75 is place 1.5: 400 * 0.25^0.5 = 200. A single point
// is returned as it is.
double Curve::operator()(double progress) const {
  const double place = progress * static_cast<double>(points_.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  if (index + 1 >= points_.size()) return points_.back();
  return points_[index] * std::pow(points_[index + 1] / points_[index], place - std::floor(place));
}

Clip::Clip(double seconds, const std::function<double(double)>& wave) : samples_(sampleCount(seconds)) {
  for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] = wave(static_cast<double>(i) / SampleRate);
}

Clip& Clip::add(double at, const Clip& other, double gain) {
  const std::size_t start = sampleCount(at);
  // Grows but never shrinks the clip; a gap before `start` is filled with silence.
  samples_.resize(std::max(samples_.size(), start + other.samples_.size()));
  for (std::size_t i = 0; i < other.samples_.size(); ++i) samples_[start + i] += gain * other.samples_[i];
  return *this;
}

Clip Clip::shaped(const std::function<double(double)>& gain) const {
  return {seconds(), [&](double t) { return samples_[sampleCount(t)] * gain(t); }};
}

// Both lengths divide, so they must be above 0. Where the two ramps overlap, their gains multiply.
Clip Clip::faded(double in, double out) const {
  return shaped([&](double t) { return ease(t / in) * ease((seconds() - t) / out); });
}

Clip Clip::struck() const {
  return shaped([&](double t) { return std::exp(-DecayDepth * t / seconds()); }).faded(Attack, seconds() / 8);
}

Clip Clip::bandPassed(const Curve& centre, double sharpness) const {
  Filter filter;
  return {seconds(), [&](double t) {
            filter.feed(samples_[sampleCount(t)], centre(t / seconds()), sharpness);
            // The filter amplifies its centre by `sharpness`, so the division brings that
            // frequency back to its own level.
            return filter.band / sharpness;
          }};
}

Clip Clip::lowPassed(const Curve& cutoff) const {
  Filter filter;
  return {seconds(), [&](double t) {
            // This sharpness gives the flattest response below the cutoff, without a peak at it.
            filter.feed(samples_[sampleCount(t)], cutoff(t / seconds()), 1 / std::numbers::sqrt2);
            return filter.low;
          }};
}

// Mixes in six echo lines whose differing delays keep their repeats from falling together. The
// feedback is matched to each delay, so the lines die away at the same rate, to about 5 percent
// after `tail` seconds; the fade takes away the rest.
Clip Clip::inHall(double tail) const {
  constexpr double WallGain = 0.05;
  Clip hall = *this;
  for (const double delay : {0.0233, 0.0297, 0.0371, 0.0411, 0.0437, 0.0533}) {
    const double feedback = std::exp(-DecayDepth * delay / (2 * tail));
    std::vector<double> line(sampleCount(delay));
    const Clip echoes(seconds() + tail, [&](double t) {
      const std::size_t i = sampleCount(t);
      // The slot is read before it is overwritten, so it returns what went in one full line
      // earlier: 1028 samples for 0.0233 seconds.
      const double echo = line[i % line.size()];
      line[i % line.size()] = (i < samples_.size() ? samples_[i] : 0) + feedback * echo;
      return echo;
    });
    hall.add(0, echoes.lowPassed(3500).faded(Attack, tail), WallGain);
  }
  return hall;
}

double Clip::seconds() const { return static_cast<double>(samples_.size()) / SampleRate; }

double Clip::peak() const {
  double highest = 0;
  for (const double sample : samples_) highest = std::max(highest, std::abs(sample));
  return highest;
}

}  // namespace synth
