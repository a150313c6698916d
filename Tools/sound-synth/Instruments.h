#pragma once
/// The voices the sounds and music are played on. Each renders one note, from its attack to
/// the end of its release, at the given pitch.
#include <cstdint>

#include "Tools/sound-synth/Signal.h"

namespace soundsynth {

enum class Instrument : std::uint8_t {
  Bell = 0,     // glassy inharmonic chime
  EPiano = 1,   // soft electric piano, the music's chords and arpeggios
  Marimba = 2,  // wooden bar: short, round
  Pad = 3,      // slow warm chord bed
  Bass = 4,     // plucked round bass
  Flute = 5,    // breathy lead with late vibrato
  Pluck = 6,    // short harp-like pluck
};

/// One note held for `gate` seconds; the returned signal also holds its release tail.
Signal PlayNote(Instrument instrument, double frequency, double gate, int sampleRate);

/// Drum sounds for the music's light rhythm.
Signal SoftKick(int sampleRate);
Signal Shaker(int sampleRate, std::uint32_t seed);
Signal Brush(int sampleRate, std::uint32_t seed);

/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double MidiToHz(double midi);

}  // namespace soundsynth
