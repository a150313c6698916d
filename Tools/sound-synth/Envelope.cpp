#include "Tools/sound-synth/Envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundsynth {
namespace {

// Level reached after `t` of a fall that would be near zero at `length`.
double Fall(double t, double length) {
  if (length <= 0.0) return 0.0;
  double x = std::clamp(t / length, 0.0, 1.0);
  // exp(-5x) reaches 0.7% at the end; subtracting that lets it land exactly on 0.
  constexpr double End = 0.006737946999085467;
  return (std::exp(-5.0 * x) - End) / (1.0 - End);
}

double Held(const Envelope& envelope, double t) {
  if (t < envelope.attack) return std::sin(0.5 * std::numbers::pi * t / envelope.attack);
  double intoDecay = t - envelope.attack;
  if (intoDecay < envelope.decay) {
    return envelope.sustain + (1.0 - envelope.sustain) * Fall(intoDecay, envelope.decay);
  }
  return envelope.sustain;
}

}  // namespace

double Envelope::At(double t, double gate) const {
  if (t < 0.0) return 0.0;
  if (t < gate) return Held(*this, t);
  double level = Held(*this, gate);
  return level * Fall(t - gate, release);
}

}  // namespace soundsynth
