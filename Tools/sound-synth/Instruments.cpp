/*
 * Renders single notes and drum hits into new signals. Most pitched voices hand a table of
 * partials and an envelope to Additive, and some then soften the result with a low-pass. The flute
 * instead runs its own oscillator with vibrato and filtered noise, and the drums shape a falling
 * sine or band-passed noise with exponential decays. PlayNote picks the voice for a pitched note.
 * Noise seeds come from the pitch or the caller, so equal arguments give equal samples.
 */
#include "Tools/sound-synth/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "Tools/sound-synth/Envelope.h"
#include "Tools/sound-synth/Filters.h"
#include "Tools/sound-synth/Noise.h"

namespace soundsynth {
namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

struct Partial {
  double ratio;
  double amplitude;
  double decay;  // seconds for the partial to fall to 1/e
};

// Sums decaying sine partials under an envelope; partials above 0.45 x the sample rate are
// left out so nothing folds back as a harsh alias.
Signal Additive(double frequency, double gate, int sampleRate, std::span<const Partial> partials,
                const Envelope& envelope, double detuneCents = 0.0) {
  // The buffer covers gate plus release, so the envelope has reached zero by its end.
  Signal out(sampleRate, envelope.Length(gate));
  // With 3 cents the factor is about 1.0017: a 440 Hz partial gets a twin near 440.76 Hz, and the
  // two beat slowly, a little under once a second.
  double detune = std::pow(2.0, detuneCents / 1200.0);
  for (const Partial& partial : partials) {
    double hz = frequency * partial.ratio;
    // At 22050 Hz the limit is 9922.5 Hz, so the marimba's 9.54 partial drops out for notes above
    // about 1040 Hz.
    if (hz > 0.45 * sampleRate) continue;
    for (int copy = 0; copy < (detuneCents != 0.0 ? 2 : 1); ++copy) {
      double f = copy == 0 ? hz : hz * detune;
      // A detuned pair shares the amplitude, so at the start, where both copies are in phase, it
      // is as loud as one plain partial.
      double amplitude = partial.amplitude / (detuneCents != 0.0 ? 2.0 : 1.0);
      for (std::size_t i = 0; i < out.Size(); ++i) {
        double t = static_cast<double>(i) / sampleRate;
        out[i] += static_cast<float>(amplitude * std::exp(-t / partial.decay) * std::sin(TwoPi * f * t));
      }
    }
  }
  // The envelope goes over the finished sum, on top of the partials' own decays. High partials
  // thus fade first while the whole note still follows the gate.
  for (std::size_t i = 0; i < out.Size(); ++i) {
    out[i] *= static_cast<float>(envelope.At(static_cast<double>(i) / sampleRate, gate));
  }
  return out;
}

Signal Bell(double frequency, double gate, int sampleRate) {
  static constexpr Partial Partials[] = {{1.0, 1.0, 1.4},    {2.0, 0.35, 0.9},  {2.76, 0.32, 0.7},
                                         {4.07, 0.16, 0.45}, {5.40, 0.09, 0.3}, {6.8, 0.04, 0.2}};
  // A sustain of 1.0 cancels the envelope's decay stage, so until the release the ring fades by
  // the partials' decays alone.
  return Additive(frequency, gate, sampleRate, Partials, {0.002, 0.05, 1.0, 0.6});
}

Signal EPiano(double frequency, double gate, int sampleRate) {
  static constexpr Partial Partials[] = {
      {1.0, 1.0, 1.6}, {2.0, 0.28, 0.8}, {3.0, 0.09, 0.5}, {4.0, 0.035, 0.3}, {7.05, 0.05, 0.04}};
  Signal out = Additive(frequency, gate, sampleRate, Partials, {0.004, 0.3, 0.75, 0.25}, 3.0);
  LowPass(out, 3500.0);
  return out;
}

Signal Marimba(double frequency, double gate, int sampleRate) {
  static constexpr Partial Partials[] = {{1.0, 1.0, 0.42}, {3.93, 0.22, 0.1}, {9.54, 0.05, 0.03}};
  return Additive(frequency, gate, sampleRate, Partials, {0.0015, 0.05, 1.0, 0.12});
}

Signal Pad(double frequency, double gate, int sampleRate) {
  std::vector<Partial> partials;
  // The 60 s decay keeps the harmonics almost steady, leaving the envelope to shape the note.
  // Amplitudes fall with n: the eighth is about 0.054 of the first.
  for (int n = 1; n <= 8; ++n) partials.push_back({static_cast<double>(n), 1.0 / std::pow(n, 1.4), 60.0});
  Signal out = Additive(frequency, gate, sampleRate, partials, {0.45, 0.6, 0.8, 0.9}, 6.0);
  LowPass(out, 1400.0);
  return out;
}

Signal Bass(double frequency, double gate, int sampleRate) {
  static constexpr Partial Partials[] = {{1.0, 1.0, 1.5}, {2.0, 0.3, 0.6}, {3.0, 0.08, 0.3}};
  Signal out = Additive(frequency, gate, sampleRate, Partials, {0.006, 0.2, 0.7, 0.12});
  LowPass(out, 900.0);
  return out;
}

Signal Flute(double frequency, double gate, int sampleRate) {
  Envelope envelope{0.05, 0.2, 0.85, 0.18};
  Signal out(sampleRate, envelope.Length(gate));
  // Seeding from the pitch gives a repeated note the same breath: 440 Hz uses seed 44000.
  Noise breath(static_cast<std::uint32_t>(frequency * 100.0));
  auto air = Biquad::BandPass(frequency * 2.0, 4.0, sampleRate);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.Size(); ++i) {
    double t = static_cast<double>(i) / sampleRate;
    // Vibrato grows in after the attack, as a player's would.
    double depth = 0.004 * std::clamp((t - 0.15) / 0.3, 0.0, 1.0);
    // Phase is summed step by step because the frequency keeps changing; computing sin(2 pi f t)
    // from the current f would make the wave jump. Full depth sways the pitch by 0.4%, or 1.76 Hz
    // either way at 440 Hz.
    phase += TwoPi * frequency * (1.0 + depth * std::sin(TwoPi * 5.0 * t)) / sampleRate;
    double tone = std::sin(phase) + 0.18 * std::sin(2.0 * phase) + 0.05 * std::sin(3.0 * phase);
    double level = envelope.At(t, gate);
    out[i] = static_cast<float>(level * (tone + 0.1 * air.Process(breath.Next())));
  }
  return out;
}

Signal Pluck(double frequency, double gate, int sampleRate) {
  static constexpr Partial Partials[] = {
      {1.0, 1.0, 0.9}, {2.0, 0.5, 0.5}, {3.0, 0.25, 0.3}, {4.0, 0.12, 0.2}, {5.0, 0.06, 0.12}};
  Signal out = Additive(frequency, gate, sampleRate, Partials, {0.002, 0.1, 0.9, 0.2});
  LowPass(out, 4000.0);
  return out;
}

}  // namespace

double MidiToHz(double midi) {
  // Twelve steps double the frequency: 57 gives 220 Hz and 81 gives 880 Hz. Fractional numbers
  // work too.
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

Signal PlayNote(Instrument instrument, double frequency, double gate, int sampleRate) {
  switch (instrument) {
    case Instrument::Bell:
      return Bell(frequency, gate, sampleRate);
    case Instrument::EPiano:
      return EPiano(frequency, gate, sampleRate);
    case Instrument::Marimba:
      return Marimba(frequency, gate, sampleRate);
    case Instrument::Pad:
      return Pad(frequency, gate, sampleRate);
    case Instrument::Bass:
      return Bass(frequency, gate, sampleRate);
    case Instrument::Flute:
      return Flute(frequency, gate, sampleRate);
    case Instrument::Pluck:
      return Pluck(frequency, gate, sampleRate);
  }
  // Reached only by a value outside the enum, which yields an empty signal.
  return Signal(sampleRate, std::size_t{0});
}

Signal SoftKick(int sampleRate) {
  Signal out(sampleRate, 0.3);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.Size(); ++i) {
    double t = static_cast<double>(i) / sampleRate;
    // The pitch drops from 118 Hz towards 48 Hz and passes 73.8 Hz after 30 ms; this quick fall
    // makes the thump.
    double hz = 48.0 + 70.0 * std::exp(-t / 0.03);
    phase += TwoPi * hz / sampleRate;
    // A 2 ms ramp from zero softens the onset.
    double attack = std::min(1.0, t / 0.002);
    out[i] = static_cast<float>(attack * std::exp(-t / 0.09) * std::sin(phase));
  }
  return out;
}

Signal Shaker(int sampleRate, std::uint32_t seed) {
  Signal out(sampleRate, 0.09);
  Noise noise(seed);
  // The cap keeps the band below half the sample rate. It takes effect for rates under 20000 Hz;
  // at 22050 Hz the centre stays at 7000 Hz.
  auto band = Biquad::BandPass(std::min(7000.0, 0.35 * sampleRate), 0.9, sampleRate);
  for (std::size_t i = 0; i < out.Size(); ++i) {
    double t = static_cast<double>(i) / sampleRate;
    double level = std::min(1.0, t / 0.006) * std::exp(-t / 0.025);
    out[i] = static_cast<float>(level * band.Process(noise.Next()));
  }
  return out;
}

Signal Brush(int sampleRate, std::uint32_t seed) {
  Signal out(sampleRate, 0.22);
  Noise noise(seed);
  auto band = Biquad::BandPass(2600.0, 0.7, sampleRate);
  for (std::size_t i = 0; i < out.Size(); ++i) {
    double t = static_cast<double>(i) / sampleRate;
    double level = std::min(1.0, t / 0.004) * std::exp(-t / 0.06);
    // The 185 Hz body has its own faster decay and stays outside the noise level. It needs no
    // ramp, since the sine starts at zero.
    double body = 0.3 * std::exp(-t / 0.03) * std::sin(TwoPi * 185.0 * t);
    out[i] = static_cast<float>(level * band.Process(noise.Next()) + body);
  }
  return out;
}

}  // namespace soundsynth
