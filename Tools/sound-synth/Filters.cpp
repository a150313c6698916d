/*
 * Computes filter coefficients and runs samples through them one at a time. A biquad starts from
 * the angle and bandwidth terms in Prepare, which its three shapes share, and then carries its
 * last two inputs and outputs from call to call. One filter object therefore serves one continuous
 * stream, fed in order. The free functions at the end build a fresh filter and overwrite a whole
 * signal in place.
 */
#include "Tools/sound-synth/Filters.h"

#include <cmath>
#include <numbers>

namespace soundsynth {

void OnePoleLowPass::SetCutoff(double cutoffHz, int sampleRate) {
  // The share of the gap to the input closed per sample: 1000 Hz at 44100 Hz gives 1 -
  // exp(-0.1425), about 0.133.
  _coefficient = static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / sampleRate));
}

float OnePoleLowPass::Process(float input) {
  _state += _coefficient * (input - _state);
  return _state;
}

namespace {

struct Terms {
  double w0, cosW0, alpha;
};

Terms Prepare(double hz, double q, int sampleRate) {
  double w0 = 2.0 * std::numbers::pi * hz / sampleRate;
  return {w0, std::cos(w0), std::sin(w0) / (2.0 * q)};
}

}  // namespace

Biquad Biquad::LowPass(double cutoffHz, double q, int sampleRate) {
  auto [w0, c, alpha] = Prepare(cutoffHz, q, sampleRate);
  (void)w0;
  Biquad f;
  // Dividing the other terms by a0 here spares Process a division per sample.
  double a0 = 1.0 + alpha;
  f._b0 = (1.0 - c) / 2.0 / a0;
  f._b1 = (1.0 - c) / a0;
  f._b2 = f._b0;
  f._a1 = -2.0 * c / a0;
  f._a2 = (1.0 - alpha) / a0;
  return f;
}

Biquad Biquad::HighPass(double cutoffHz, double q, int sampleRate) {
  auto [w0, c, alpha] = Prepare(cutoffHz, q, sampleRate);
  (void)w0;
  Biquad f;
  double a0 = 1.0 + alpha;
  f._b0 = (1.0 + c) / 2.0 / a0;
  f._b1 = -(1.0 + c) / a0;
  f._b2 = f._b0;
  f._a1 = -2.0 * c / a0;
  f._a2 = (1.0 - alpha) / a0;
  return f;
}

Biquad Biquad::BandPass(double centreHz, double q, int sampleRate) {
  auto [w0, c, alpha] = Prepare(centreHz, q, sampleRate);
  (void)w0;
  Biquad f;
  double a0 = 1.0 + alpha;
  f._b0 = alpha / a0;
  f._b1 = 0.0;
  f._b2 = -alpha / a0;
  f._a1 = -2.0 * c / a0;
  f._a2 = (1.0 - alpha) / a0;
  return f;
}

// Copying the whole filter would also replace the stored samples, and the output would jump in
// mid-sweep.
void Biquad::TakeShape(const Biquad& other) {
  _b0 = other._b0;
  _b1 = other._b1;
  _b2 = other._b2;
  _a1 = other._a1;
  _a2 = other._a2;
}

float Biquad::Process(float input) {
  double y = _b0 * input + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
  // The older slot must be filled before the newer one is overwritten.
  _x2 = _x1;
  _x1 = input;
  _y2 = _y1;
  _y1 = y;
  return static_cast<float>(y);
}

void LowPass(Signal& signal, double cutoffHz) {
  auto filter = Biquad::LowPass(cutoffHz, 0.707, signal.SampleRate());
  for (float& sample : signal.Samples()) sample = filter.Process(sample);
}

void HighPass(Signal& signal, double cutoffHz) {
  auto filter = Biquad::HighPass(cutoffHz, 0.707, signal.SampleRate());
  for (float& sample : signal.Samples()) sample = filter.Process(sample);
}

}  // namespace soundsynth
