#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace synth {

constexpr int SampleRate = 44100;

/// A value that changes over a clip's progress from 0 to 1; a plain number converts to a constant one.
class Curve {
 public:
  Curve(double constant);  // NOLINT(google-explicit-constructor)
  /// Glides through evenly spaced positive points at a steady ratio, which is how the ear hears pitch.
  Curve(std::initializer_list<double> points);

  double operator()(double progress) const;

 private:
  std::vector<double> points_;
};

/// A mono stretch of sound. Times are in seconds and frequencies in hertz.
class Clip {
 public:
  Clip() = default;
  /// Asks `wave` for each sample in order, giving it the time.
  Clip(double seconds, const std::function<double(double)>& wave);

  /// Mixes `other` in from time `at`, growing as needed.
  Clip& add(double at, const Clip& other, double gain = 1);

  /// Multiplies each sample by `gain` of its time.
  [[nodiscard]] Clip shaped(const std::function<double(double)>& gain) const;
  [[nodiscard]] Clip faded(double in, double out) const;
  /// Gives a sharp attack and a decay that reaches silence at the end.
  [[nodiscard]] Clip struck() const;
  [[nodiscard]] Clip bandPassed(const Curve& centre, double sharpness) const;
  [[nodiscard]] Clip lowPassed(const Curve& cutoff) const;
  /// Adds the reverberation of a small hall, `tail` seconds longer.
  [[nodiscard]] Clip inHall(double tail) const;

  [[nodiscard]] double seconds() const;
  [[nodiscard]] double peak() const;
  [[nodiscard]] const std::vector<double>& samples() const { return samples_; }

 private:
  std::vector<double> samples_;
};

std::size_t sampleCount(double seconds);

}  // namespace synth
