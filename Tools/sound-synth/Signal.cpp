/*
 * Does the sample arithmetic behind Signal on one float buffer that none of these methods resizes.
 * Times in seconds become sample counts by rounding, with negative times taken as zero. Mixing and
 * fading stop at the buffer's ends, and nothing limits the level as sounds add up, so NormalizeTo
 * measures the peak and rescales at the end.
 */
#include "Tools/sound-synth/Signal.h"

#include <algorithm>
#include <cmath>

namespace soundsynth {

Signal::Signal(int sampleRate, double seconds)
    : _sampleRate(sampleRate), _samples(static_cast<std::size_t>(std::max(0.0, std::round(seconds * sampleRate)))) {}

Signal::Signal(int sampleRate, std::size_t samples) : _sampleRate(sampleRate), _samples(samples) {}

std::size_t Signal::SampleAt(double seconds) const {
  return static_cast<std::size_t>(std::max(0.0, std::round(seconds * _sampleRate)));
}

void Signal::MixIn(const Signal& other, std::size_t offset, float gain) {
  // Without this return, an offset beyond the end would make the unsigned subtraction below wrap
  // round to a huge count.
  if (offset >= _samples.size()) return;
  std::size_t count = std::min(other.Size(), _samples.size() - offset);
  for (std::size_t i = 0; i < count; ++i) _samples[offset + i] += other[i] * gain;
}

void Signal::Scale(float gain) {
  for (float& sample : _samples) sample *= gain;
}

float Signal::Peak() const {
  float peak = 0.0f;
  for (float sample : _samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Signal::NormalizeTo(float peak) {
  float current = Peak();
  if (current > 0.0f) Scale(peak / current);
}

void Signal::FadeEdges(double inSeconds, double outSeconds) {
  std::size_t in = std::min(SampleAt(inSeconds), _samples.size());
  std::size_t out = std::min(SampleAt(outSeconds), _samples.size());
  // With four samples the gains are 0, 0.25, 0.5 and 0.75; a zero-length fade skips the loop and
  // so never divides by zero.
  for (std::size_t i = 0; i < in; ++i) _samples[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (std::size_t i = 0; i < out; ++i)
    _samples[_samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

Signal Signal::Slice(std::size_t begin, std::size_t count) const {
  Signal slice(_sampleRate, count);
  // Stops at the end of the source, so the slice still has `count` samples and the remainder stays
  // zero.
  for (std::size_t i = 0; i < count && begin + i < _samples.size(); ++i) slice[i] = _samples[begin + i];
  return slice;
}

}  // namespace soundsynth
