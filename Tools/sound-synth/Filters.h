#pragma once
/// The gentle filters the sounds use: a one-pole low-pass and high-pass, and a biquad for
/// resonant band-pass and low-pass shapes.
#include "Tools/sound-synth/Signal.h"

namespace soundsynth {

/// First-order low-pass (6 dB per octave): takes the edge off bright partials.
class OnePoleLowPass {
 public:
  OnePoleLowPass(double cutoffHz, int sampleRate) { SetCutoff(cutoffHz, sampleRate); }
  void SetCutoff(double cutoffHz, int sampleRate);
  float Process(float input);

 private:
  float _coefficient = 0.0f;
  float _state = 0.0f;
};

/// Standard second-order section (cookbook formulas).
class Biquad {
 public:
  static Biquad LowPass(double cutoffHz, double q, int sampleRate);
  static Biquad HighPass(double cutoffHz, double q, int sampleRate);
  static Biquad BandPass(double centreHz, double q, int sampleRate);
  /// Takes `other`'s coefficients but keeps this filter's memory, for smooth sweeps.
  void TakeShape(const Biquad& other);
  float Process(float input);

 private:
  double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
  double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

void LowPass(Signal& signal, double cutoffHz);
void HighPass(Signal& signal, double cutoffHz);

}  // namespace soundsynth
