#pragma once
/// A mono sound being built: float samples at a fixed rate, with the few operations every
/// instrument and effect needs (mix in, scale, peak, limit).
#include <cstddef>
#include <vector>

namespace soundsynth {

class Signal {
 public:
  Signal(int sampleRate, double seconds);
  Signal(int sampleRate, std::size_t samples);

  int SampleRate() const { return _sampleRate; }
  std::size_t Size() const { return _samples.size(); }
  double Seconds() const { return static_cast<double>(_samples.size()) / _sampleRate; }
  std::size_t SampleAt(double seconds) const;

  float& operator[](std::size_t i) { return _samples[i]; }
  float operator[](std::size_t i) const { return _samples[i]; }
  std::vector<float>& Samples() { return _samples; }
  const std::vector<float>& Samples() const { return _samples; }

  /// Adds `other` scaled by `gain` starting at sample `offset`; what runs past the end is dropped.
  void MixIn(const Signal& other, std::size_t offset, float gain = 1.0f);
  void MixInAt(const Signal& other, double seconds, float gain = 1.0f) { MixIn(other, SampleAt(seconds), gain); }
  void Scale(float gain);
  float Peak() const;
  /// Scales so that the loudest sample is `peak` (a silent signal stays silent).
  void NormalizeTo(float peak);
  /// Short linear fades at both ends so a sound never starts or stops with a click.
  void FadeEdges(double inSeconds, double outSeconds);
  /// Keeps only [begin, begin + count).
  Signal Slice(std::size_t begin, std::size_t count) const;

 private:
  int _sampleRate;
  std::vector<float> _samples;
};

}  // namespace soundsynth
