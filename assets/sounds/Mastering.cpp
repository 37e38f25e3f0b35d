/*
 * Brings clips to a common level and encodes them as MP3. A clip goes through mastered first,
 * which filters, fades, measures and then scales it, and encodeMp3 turns the result into the bytes
 * of a whole file in memory.
 */
#include "Mastering.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <lame/lame.h>

namespace synth {
namespace {

constexpr double CommonLoudness = -19;
constexpr double LoudnessWindow = 0.1;
constexpr double Ceiling = 0.7;
constexpr double Brightness = 8000;
constexpr int Kilobits = 96;
constexpr std::size_t EncoderSlack = 7200;

}  // namespace

double decibels(double amplitude) { return 20 * std::log10(amplitude); }

double loudness(const Clip& clip) {
  const auto& samples = clip.samples();
  const std::size_t window = sampleCount(LoudnessWindow);
  double energy = 0;
  double highest = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    // Taking out the sample that leaves the window makes this a running sum, so one pass is
    // enough. A clip shorter than the window is still divided by the full window below, and so
    // measures quieter.
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    highest = std::max(highest, energy);
  }
  return decibels(std::sqrt(highest / static_cast<double>(window)));
}

Clip mastered(const Clip& clip, double trim) {
  // Filtering and fading change both the loudness and the peak, so they come before the measuring.
  const Clip soft = clip.lowPassed(Brightness).faded(0.001, 0.01);
  const double gain = std::pow(10, (CommonLoudness + trim - loudness(soft)) / 20);
  // The smaller gain wins. A clip at -25 dB with a trim of -3 asks for 1.41, but if its peak is
  // 0.6 it gets 0.7 / 0.6, or 1.17, and stays under its target.
  return Clip().add(0, soft, std::min(gain, Ceiling / soft.peak()));
}

std::string encodeMp3(const Clip& clip) {
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
  if (!lame) throw std::runtime_error("cannot create the MP3 encoder");
  lame_set_in_samplerate(lame.get(), SampleRate);
  lame_set_out_samplerate(lame.get(), SampleRate);
  lame_set_num_channels(lame.get(), 1);
  lame_set_brate(lame.get(), Kilobits);
  // The tag is a frame at the start that has to be filled in after encoding, and no step here does
  // that.
  lame_set_bWriteVbrTag(lame.get(), 0);
  if (lame_init_params(lame.get()) < 0) throw std::runtime_error("the MP3 encoder refuses its settings");

  const auto& samples = clip.samples();
  // One slack is for the encoding and the other is left for the flush, which needs room of its
  // own.
  std::vector<unsigned char> bytes(samples.size() * 2 + 2 * EncoderSlack);
  const int room = static_cast<int>(bytes.size());
  const int body = lame_encode_buffer_ieee_double(lame.get(), samples.data(), samples.data(),
                                                  static_cast<int>(samples.size()), bytes.data(), room);
  // A failed encoding skips the flush and passes its error on, so the one check below covers both
  // calls.
  const int tail = body < 0 ? body : lame_encode_flush(lame.get(), bytes.data() + body, room - body);
  if (tail < 0) throw std::runtime_error("MP3 encoding failed");
  return {bytes.begin(), bytes.begin() + body + tail};
}

}  // namespace synth
