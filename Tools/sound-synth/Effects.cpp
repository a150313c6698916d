/*
 * Synthesizes the sound effects, one function for each, without arguments or shared state. Most
 * allocate a Signal of fixed length, add layers of instrument notes, decaying sines and swept
 * noise, sometimes low-pass the sum, and hand it to Finish. The melodic jingles are written as a
 * Score and rendered by RenderOnce instead. Because layers are summed and the peak is set at the
 * end, the gains in a function matter only relative to each other. Noise seeds are constants, one
 * for each use.
 */
#include "Tools/sound-synth/Effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Tools/sound-synth/Filters.h"
#include "Tools/sound-synth/Instruments.h"
#include "Tools/sound-synth/Noise.h"
#include "Tools/sound-synth/Reverb.h"
#include "Tools/sound-synth/Score.h"

namespace soundsynth::effects {
namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

// Goes through the same NoteNumber as the scores, so a note name means the same pitch in both.
double Hz(const char* note) {
  return MidiToHz(NoteNumber(note));
}

// Mixes one note in at `seconds`.
void Note(Signal& out, Instrument instrument, const char* note, double at, double gate, float gain) {
  out.MixInAt(PlayNote(instrument, Hz(note), gate, SampleRate), at, gain);
}

// Every effect ends the same way: a touch of room, a level that leaves headroom, no clicks.
Signal Finish(Signal out, float peak, double wet = 0.15) {
  // The order matters: reverb changes the peak, so the level is set after it, and the fades come
  // last to close whatever is still ringing at the end. Cursor, Click and Footstep pass a wetness
  // of 0 and stay dry.
  if (wet > 0.0) ApplyReverb(out, {0.7, 0.4, wet});
  out.NormalizeTo(peak);
  // The closing fade is 30 ms, or a quarter of the sound if that is shorter: the 0.07 s Click gets
  // 17.5 ms.
  out.FadeEdges(0.001, std::min(0.03, out.Seconds() / 4.0));
  return out;
}

// Decaying sine at a fixed pitch: one resonant mode of a struck object.
void Mode(Signal& out, double hz, double decay, float gain, double at = 0.0) {
  // Time counts from the strike, so the sine starts at zero whatever `at` is. The level climbs
  // over 0.8 ms to soften the onset and falls to about 37% for each `decay` seconds.
  std::size_t start = out.SampleAt(at);
  for (std::size_t i = start; i < out.Size(); ++i) {
    double t = static_cast<double>(i - start) / SampleRate;
    out[i] += static_cast<float>(gain * std::min(1.0, t / 0.0008) * std::exp(-t / decay) * std::sin(TwoPi * hz * t));
  }
}

// Noise through a band-pass whose centre glides from `fromHz` to `toHz`, under an attack/decay.
void Swish(Signal& out, double fromHz, double toHz, double attack, double decay, float gain, std::uint32_t seed,
           double at = 0.0, double q = 1.2) {
  Noise noise(seed);
  std::size_t start = out.SampleAt(at);
  // The glide is spread over the rest of the signal, not over the decay, so a short decay lets
  // only its beginning be heard.
  double length = out.Seconds() - at;
  Biquad filter = Biquad::BandPass(fromHz, q, SampleRate);
  for (std::size_t i = start; i < out.Size(); ++i) {
    double t = static_cast<double>(i - start) / SampleRate;
    // Moves by equal ratios in equal times, which the ear takes as an even slide. From 3500 to 900
    // Hz the midpoint is about 1775 Hz, not 2200. Both frequencies must be above zero.
    double centre = fromHz * std::pow(toHz / fromHz, std::clamp(t / length, 0.0, 1.0));
    // One filter is retuned at every sample instead of a new one being made for each step of the
    // glide.
    filter.TakeShape(Biquad::BandPass(centre, q, SampleRate));
    // The decay starts only when the attack is over; until then the exponential stays at 1.
    // `attack` is a divisor and must be above zero.
    double level = std::min(1.0, t / attack) * std::exp(-std::max(0.0, t - attack) / decay);
    out[i] += static_cast<float>(gain * level * filter.Process(noise.Next()));
  }
}

}  // namespace

// Two bells rise a fifth, 70 ms apart, and quieter plucks double them an octave lower.
Signal TapStart() {
  Signal out(SampleRate, 0.8);
  Note(out, Instrument::Bell, "G5", 0.0, 0.05, 0.8f);
  Note(out, Instrument::Bell, "D6", 0.07, 0.05, 1.0f);
  Note(out, Instrument::Pluck, "G4", 0.0, 0.1, 0.35f);
  Note(out, Instrument::Pluck, "D5", 0.07, 0.1, 0.3f);
  return Finish(std::move(out), 0.7f, 0.25);
}

Signal Cursor() {
  Signal out(SampleRate, 0.12);
  Note(out, Instrument::Marimba, "E6", 0.0, 0.02, 1.0f);
  // A faint octave above the note that is gone within a few hundredths of a second, which sharpens
  // the onset.
  Mode(out, Hz("E7"), 0.012, 0.15f);
  return Finish(std::move(out), 0.45f, 0.0);
}

// The falling step from A5 to E5 and the low-pass make this a duller counterpart to the rising
// TapStart.
Signal Cancel() {
  Signal out(SampleRate, 0.4);
  Note(out, Instrument::Pluck, "A5", 0.0, 0.06, 0.9f);
  Note(out, Instrument::Pluck, "E5", 0.08, 0.08, 1.0f);
  LowPass(out, 3000.0);
  return Finish(std::move(out), 0.55f, 0.12);
}

// The bells climb a C major chord at 45 ms intervals over a softer C5 that starts with them.
Signal Decision() {
  Signal out(SampleRate, 0.7);
  Note(out, Instrument::EPiano, "C5", 0.0, 0.15, 0.5f);
  Note(out, Instrument::Bell, "C6", 0.0, 0.05, 0.7f);
  Note(out, Instrument::Bell, "E6", 0.045, 0.05, 0.7f);
  Note(out, Instrument::Bell, "G6", 0.09, 0.05, 0.8f);
  return Finish(std::move(out), 0.65f, 0.2);
}

Signal PutStone() {
  Signal out(SampleRate, 0.2);
  // A small hardwood board: a few inharmonic modes that die within tens of milliseconds,
  // a short contact noise, and a soft low knock of the board itself.
  Mode(out, 640.0, 0.035, 1.0f);
  Mode(out, 1480.0, 0.018, 0.45f);
  Mode(out, 2510.0, 0.009, 0.25f);
  Mode(out, 165.0, 0.03, 0.6f);
  // With a 4 ms decay this is over almost at once, while the centre has moved only from 3200 to
  // about 3170 Hz.
  Swish(out, 3200.0, 2000.0, 0.0005, 0.004, 1.2f, 7u);
  LowPass(out, 5000.0);
  return Finish(std::move(out), 0.7f, 0.06);
}

// The first three notes last 0.5 each, so the held top note begins at 1.5. The chord and the bass
// start at that same position; if the lengths in the lines change, it must change too.
Signal ResultJingle() {
  Score score(132.0, 8, SampleRate);
  score.AddLine(Instrument::Flute, 0.0, "C5/0.5 E5/0.5 G5/0.5 C6/2.5", 0.55f);
  score.AddLine(Instrument::Bell, 0.0, "C6/0.5 E6/0.5 G6/0.5 C7/2.5", 0.3f);
  for (const char* note : {"C4", "E4", "G4", "C5"}) score.AddNote(Instrument::EPiano, 1.5, 2.5, NoteNumber(note), 0.4f);
  score.AddNote(Instrument::Bass, 1.5, 2.5, NoteNumber("C3"), 0.6f);
  for (const char* note : {"E4", "G4", "C5"}) score.AddNote(Instrument::Pad, 1.5, 3.0, NoteNumber(note), 0.3f);
  return score.RenderOnce({0.8, 0.35, 0.25}, 0.75f, 1.2);
}

// The bell an octave up is kept very quiet, so it only brightens the marimba.
Signal NumberPlaced() {
  Signal out(SampleRate, 0.3);
  Note(out, Instrument::Marimba, "G5", 0.0, 0.05, 1.0f);
  Note(out, Instrument::Bell, "G6", 0.0, 0.02, 0.12f);
  return Finish(std::move(out), 0.55f, 0.1);
}

Signal NumberIncorrect() {
  Signal out(SampleRate, 0.42);
  // Two soft pulses of a filtered sawtooth, the second a semitone lower: clearly "no", but muted.
  for (int pulse = 0; pulse < 2; ++pulse) {
    // The second pulse begins at 0.17 s while the first runs until 0.2 s, so they overlap for 30
    // ms and are summed.
    double start = pulse * 0.17;
    double hz = pulse == 0 ? 155.0 : 146.0;
    std::size_t first = out.SampleAt(start);
    for (std::size_t i = first; i < out.Size(); ++i) {
      double t = static_cast<double>(i - first) / SampleRate;
      // By this point the release has brought the level down to about 3%, so stopping here leaves
      // hardly a step.
      if (t > 0.2) break;
      double tone = 0.0;
      // Adding harmonics at 1/n builds a sawtooth with a known upper limit: 12 x 155 = 1860 Hz for
      // the higher pulse.
      for (int n = 1; n <= 12; ++n) tone += std::sin(TwoPi * hz * n * t) / n;
      double level = std::min(1.0, t / 0.012) * (t < 0.11 ? 1.0 : std::exp(-(t - 0.11) / 0.025));
      // Swings the level between 0.7 and 1.0, 28 times a second, for a slight buzz.
      double tremolo = 0.85 + 0.15 * std::sin(TwoPi * 28.0 * t);
      out[i] += static_cast<float>(0.5 * level * tremolo * tone);
    }
  }
  LowPass(out, 650.0);
  // A second pass makes the roll-off steeper than one filter alone.
  LowPass(out, 900.0);
  return Finish(std::move(out), 0.5f, 0.05);
}

Signal Erased() {
  Signal out(SampleRate, 0.25);
  // The 30 ms attack lets the noise brush in instead of clicking, and the falling centre darkens
  // it as it fades.
  Swish(out, 3500.0, 900.0, 0.03, 0.06, 1.0f, 11u, 0.0, 1.6);
  return Finish(std::move(out), 0.42f, 0.1);
}

// Three bells climb to E7 at 60 ms intervals, with a marimba C6 under the first.
Signal HintPlaced() {
  Signal out(SampleRate, 0.9);
  Note(out, Instrument::Bell, "G6", 0.0, 0.03, 0.7f);
  Note(out, Instrument::Bell, "C7", 0.06, 0.03, 0.7f);
  Note(out, Instrument::Bell, "E7", 0.12, 0.03, 0.8f);
  Note(out, Instrument::Marimba, "C6", 0.0, 0.05, 0.5f);
  return Finish(std::move(out), 0.6f, 0.3);
}

// The bell reaches its top note at 4 x 0.5 = 2.0, and the chord and bass enter there. The pluck
// has one note fewer and already holds its C6 from 1.5.
Signal PuzzleComplete() {
  Score score(150.0, 6, SampleRate);
  score.AddLine(Instrument::Bell, 0.0, "C6/0.5 E6/0.5 G6/0.5 C7/0.5 E7/2", 0.6f);
  score.AddLine(Instrument::Pluck, 0.0, "C5/0.5 E5/0.5 G5/0.5 C6/2.5", 0.45f);
  for (const char* note : {"C4", "G4", "E5"}) score.AddNote(Instrument::EPiano, 2.0, 2.0, NoteNumber(note), 0.35f);
  score.AddNote(Instrument::Bass, 2.0, 2.0, NoteNumber("C3"), 0.5f);
  return score.RenderOnce({0.8, 0.3, 0.3}, 0.75f, 1.2);
}

Signal Click() {
  Signal out(SampleRate, 0.07);
  Note(out, Instrument::Marimba, "A6", 0.0, 0.01, 1.0f);
  // A noise burst with a 2 ms decay adds the contact tick to the short marimba note.
  Swish(out, 5000.0, 4000.0, 0.0004, 0.002, 0.6f, 3u);
  return Finish(std::move(out), 0.45f, 0.0);
}

Signal Bingo() {
  Signal out(SampleRate, 0.25);
  // A water-drop "plop": a sine that bends upward as it fades.
  double phase = 0.0;
  for (std::size_t i = 0; i < out.Size(); ++i) {
    double t = static_cast<double>(i) / SampleRate;
    // The pitch changes from sample to sample, so the phase is accumulated; computing sin(hz * t)
    // directly would bend the pitch too far. It climbs from 520 to 1000 Hz in 50 ms, passing 760
    // Hz at 25 ms.
    phase += TwoPi * (520.0 + 480.0 * std::min(1.0, t / 0.05)) / SampleRate;
    out[i] += static_cast<float>(std::min(1.0, t / 0.002) * std::exp(-t / 0.05) * std::sin(phase));
  }
  Note(out, Instrument::Marimba, "C6", 0.02, 0.03, 0.4f);
  return Finish(std::move(out), 0.55f, 0.1);
}

// Built like ResultJingle but in G major: three notes of 0.5, then the chord and bass at 1.5 with
// the held top note.
Signal GameClear() {
  Score score(140.0, 6, SampleRate);
  score.AddLine(Instrument::Flute, 0.0, "G5/0.5 B5/0.5 D6/0.5 G6/2.5", 0.5f);
  score.AddLine(Instrument::Bell, 0.0, "G6/0.5 B6/0.5 D7/0.5 G7/2", 0.25f);
  for (const char* note : {"G3", "D4", "B4"}) score.AddNote(Instrument::EPiano, 1.5, 2.0, NoteNumber(note), 0.4f);
  score.AddNote(Instrument::Bass, 1.5, 2.0, NoteNumber("G2"), 0.6f);
  return score.RenderOnce({0.8, 0.35, 0.25}, 0.75f, 1.0);
}

Signal GameOver() {
  Signal out(SampleRate, 2.2);
  // A muffled burst, then a small falling "wah-wah" line.
  Swish(out, 900.0, 120.0, 0.004, 0.25, 1.0f, 5u, 0.0, 0.8);
  Mode(out, 58.0, 0.35, 0.9f);
  // The flute waits until the burst has mostly died away, then falls by a semitone every 0.3 s,
  // and the last note is held longest.
  Note(out, Instrument::Flute, "G4", 0.45, 0.25, 0.35f);
  Note(out, Instrument::Flute, "F#4", 0.75, 0.25, 0.33f);
  Note(out, Instrument::Flute, "F4", 1.05, 0.7, 0.32f);
  LowPass(out, 3000.0);
  return Finish(std::move(out), 0.75f, 0.2);
}

// The second bell is a fourth higher, louder and held longer, so the first works as a short
// pickup.
Signal Coin() {
  Signal out(SampleRate, 0.6);
  Note(out, Instrument::Bell, "B5", 0.0, 0.04, 0.8f);
  Note(out, Instrument::Bell, "E6", 0.065, 0.2, 1.0f);
  return Finish(std::move(out), 0.6f, 0.15);
}

Signal Warp() {
  Signal out(SampleRate, 1.1);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.Size(); ++i) {
    double t = static_cast<double>(i) / SampleRate;
    // Rises by equal ratios from 300 to 1800 Hz within 0.7 s and then holds, with a vibrato of 1%
    // either way at 7 Hz. The phase is accumulated because the pitch keeps moving.
    double hz = 300.0 * std::pow(6.0, std::min(1.0, t / 0.7)) * (1.0 + 0.01 * std::sin(TwoPi * 7.0 * t));
    phase += TwoPi * hz / SampleRate;
    // Half a sine wave: silent at 0, loudest at 0.45 s and silent again from 0.9 s on. The bells
    // below enter from 0.55 s, so they take over as the sweep fades.
    double level = std::sin(std::numbers::pi * std::min(1.0, t / 0.9));
    out[i] += static_cast<float>(0.4 * level * (std::sin(phase) + 0.3 * std::sin(2.0 * phase)));
  }
  Note(out, Instrument::Bell, "C6", 0.55, 0.05, 0.4f);
  Note(out, Instrument::Bell, "G6", 0.62, 0.05, 0.4f);
  Note(out, Instrument::Bell, "C7", 0.69, 0.05, 0.45f);
  return Finish(std::move(out), 0.55f, 0.35);
}

Signal Punch() {
  Signal out(SampleRate, 0.3);
  Swish(out, 1400.0, 300.0, 0.02, 0.03, 0.7f, 9u, 0.0, 0.9);
  // Both modes start at 50 ms, after the swish has peaked at 20 ms, so the movement of air is
  // heard before the blow.
  Mode(out, 95.0, 0.07, 1.0f, 0.05);
  Mode(out, 210.0, 0.03, 0.4f, 0.05);
  LowPass(out, 2500.0);
  return Finish(std::move(out), 0.7f, 0.05);
}

Signal Footstep() {
  Signal out(SampleRate, 0.14);
  Swish(out, 700.0, 350.0, 0.003, 0.03, 1.0f, 13u, 0.0, 0.7);
  // A low thump under the muffled noise, with a decay short enough to keep quick steps apart.
  Mode(out, 120.0, 0.025, 0.5f);
  return Finish(std::move(out), 0.4f, 0.0);
}

Signal DragonRoar() {
  Signal out(SampleRate, 1.8);
  Noise noise(21u);
  // Two resonances are fed the same growl side by side. Each needs its own filter, since a Biquad
  // carries state from one sample to the next.
  auto formantLow = Biquad::BandPass(480.0, 2.0, SampleRate);
  auto formantHigh = Biquad::BandPass(1150.0, 3.0, SampleRate);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.Size(); ++i) {
    double t = static_cast<double>(i) / SampleRate;
    // The growl rises, holds and sags; a fast flutter gives it a throaty rasp.
    double hz = 70.0 + 25.0 * std::sin(std::numbers::pi * std::min(1.0, t / 1.6));
    // Accumulating the phase keeps the wave continuous while the pitch moves from 70 to 95 Hz at
    // 0.8 s and back by 1.6 s.
    phase += TwoPi * hz / SampleRate;
    double saw = 0.0;
    for (int n = 1; n <= 25; ++n) saw += std::sin(n * phase) / n;
    double rasp = 0.75 + 0.25 * std::sin(TwoPi * 23.0 * t);
    // Swells for 0.25 s, holds until 1.1 s and then dies away, reaching about 3% at the end of the
    // signal.
    double level = std::min(1.0, t / 0.25) * (t < 1.1 ? 1.0 : std::exp(-(t - 1.1) / 0.2));
    double voiced =
        formantLow.Process(static_cast<float>(saw)) * 1.2 + formantHigh.Process(static_cast<float>(saw)) * 0.6;
    // Assigned, not added, because this loop is the sound's only layer. A little of the raw
    // sawtooth and some noise fill in what the two narrow bands leave out.
    out[i] = static_cast<float>(level * rasp * (voiced + 0.15 * saw + 0.08 * noise.Next()));
  }
  LowPass(out, 2200.0);
  return Finish(std::move(out), 0.75f, 0.3);
}

}  // namespace soundsynth::effects
