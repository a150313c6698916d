/*
 * Composes five looping pieces, each by filling a Score and rendering it once. A chord list drives
 * the pad, bass and arpeggio, while the melody is written out as note/length text and drums repeat
 * per four-beat bar. The parts are independent layers placed by beat, so the order of the Add
 * calls does not affect timing. For a piece to stay aligned, its chord count times four and the
 * sum of its melody lengths must both equal the beat count given to the Score.
 */
#include "Tools/sound-synth/Music.h"

#include <string>
#include <vector>

#include "Tools/sound-synth/Score.h"

namespace soundsynth::music {
namespace {

// Shared by the five loops, so changing from one to another keeps the same peak level.
constexpr float Peak = 0.7f;

}  // namespace

Signal Title() {
  const std::vector<std::string> chords{"C", "Am", "F", "G", "C", "Em", "F", "G"};
  // Eight chords of 4 beats fill the 32 beats, about 17.1 s at 112 bpm.
  Score score(112.0, 32, SampleRate);
  score.AddPadChords(chords, 4.0, 0.16f);
  score.AddBassLine(chords, 4.0, {0.0, 2.0, 3.5}, 0.42f);
  score.AddArpeggio(Instrument::EPiano, chords, 4.0, 0.5, 0.16f);
  score.AddLine(Instrument::Flute, 0.0,
                "E5/1 G5/1 C6/1.5 B5/0.5  A5/2 E5/1 C5/1  F5/1 A5/1 C6/1 A5/1  G5/3 -/1 "
                "E5/1 G5/1 C6/1 E6/1  D6/1.5 B5/0.5 G5/2  A5/1 C6/1 F5/1 A5/1  G5/1 F5/0.5 E5/0.5 D5/2",
                0.32f);
  score.AddDrums(Drum::Kick, {0.0, 2.0}, 4.0, 0.5f);
  score.AddDrums(Drum::Brush, {1.0, 3.0}, 4.0, 0.22f);
  score.AddDrums(Drum::Shaker, {0.5, 1.5, 2.5, 3.5}, 4.0, 0.16f);
  return score.RenderLoop({0.78, 0.4, 0.18}, Peak);
}

Signal Game() {
  const std::vector<std::string> chords{"F", "Dm", "Bb", "C", "F", "Am", "Bb", "C"};
  Score score(100.0, 32, SampleRate);
  score.AddPadChords(chords, 4.0, 0.14f);
  // Two hits per chord stay below the count at which AddBassLine starts its octave jumps, which
  // keeps this bass level.
  score.AddBassLine(chords, 4.0, {0.0, 2.0}, 0.36f);
  score.AddArpeggio(Instrument::Marimba, chords, 4.0, 0.5, 0.2f);
  // The transpose of 12 plays the line an octave above its spelling: the written A4 sounds as A5.
  score.AddLine(Instrument::EPiano, 0.0,
                "A4/2 C5/2  D5/3 F5/1  F5/2 D5/1 Bb4/1  C5/4 "
                "A4/1 C5/1 F5/2  E5/2 C5/2  D5/1 F5/1 Bb5/1 A5/1  G5/2 E5/2",
                0.34f, 12);
  score.AddDrums(Drum::Kick, {0.0}, 4.0, 0.3f);
  score.AddDrums(Drum::Shaker, {0.5, 1.5, 2.5, 3.5}, 4.0, 0.09f);
  return score.RenderLoop({0.8, 0.45, 0.2}, Peak);
}

Signal Result() {
  const std::vector<std::string> chords{"G", "Em", "C", "D"};
  Score score(120.0, 16, SampleRate);
  score.AddPadChords(chords, 4.0, 0.14f);
  // With four hits, those on beats 1.5 and 3 sound an octave up.
  score.AddBassLine(chords, 4.0, {0.0, 1.5, 2.0, 3.0}, 0.4f);
  score.AddArpeggio(Instrument::Pluck, chords, 4.0, 0.5, 0.16f);
  score.AddLine(Instrument::Bell, 0.0, "B5/1 D6/1 G6/1 D6/1  E6/1.5 D6/0.5 B5/2  C6/1 E6/1 G6/1 E6/1  F#6/2 A5/1 D6/1",
                0.3f);
  score.AddDrums(Drum::Kick, {0.0, 2.0}, 4.0, 0.5f);
  score.AddDrums(Drum::Brush, {1.0, 3.0}, 4.0, 0.25f);
  score.AddDrums(Drum::Shaker, {0.5, 1.5, 2.5, 3.5}, 4.0, 0.15f);
  return score.RenderLoop({0.75, 0.4, 0.18}, Peak);
}

Signal Town() {
  const std::vector<std::string> chords{"D", "Bm", "G", "A", "D", "F#m", "G", "A"};
  Score score(104.0, 32, SampleRate);
  score.AddPadChords(chords, 4.0, 0.14f);
  score.AddBassLine(chords, 4.0, {0.0, 2.0, 3.0}, 0.4f);
  score.AddArpeggio(Instrument::EPiano, chords, 4.0, 0.5, 0.15f);
  // The rest "-/1" completes the fourth bar; without it the second half would start a beat early.
  score.AddLine(Instrument::Flute, 0.0,
                "F#5/1 A5/1 D6/2  B5/1 A5/1 F#5/2  G5/1 B5/1 D6/1 B5/1  A5/3 -/1 "
                "F#5/1 A5/1 D6/1 F#6/1  E6/1.5 C#6/0.5 A5/2  B5/1 D6/1 G5/1 B5/1  A5/1 G5/0.5 F#5/0.5 E5/2",
                0.3f);
  score.AddDrums(Drum::Kick, {0.0, 2.0}, 4.0, 0.42f);
  score.AddDrums(Drum::Brush, {1.0, 3.0}, 4.0, 0.18f);
  score.AddDrums(Drum::Shaker, {0.5, 1.5, 2.5, 3.5}, 4.0, 0.12f);
  return score.RenderLoop({0.78, 0.4, 0.18}, Peak);
}

Signal Otherworld() {
  const std::vector<std::string> chords{"Am", "F", "Dm", "E", "Am", "E"};
  // Six chords rather than eight, hence 24 beats.
  Score score(80.0, 24, SampleRate);
  score.AddPadChords(chords, 4.0, 0.2f);
  score.AddBassLine(chords, 4.0, {0.0}, 0.45f);
  // One-beat steps give four notes per chord, so the arpeggio climbs to the upper root and never
  // reaches its descending half.
  score.AddArpeggio(Instrument::Pluck, chords, 4.0, 1.0, 0.12f);
  score.AddLine(Instrument::Bell, 0.0, "E5/2 A5/2  C6/2 A5/2  F5/2 D5/2  G#5/3 -/1  A5/1 C6/1 E6/2  D6/1 B5/1 G#5/2",
                0.28f);
  score.AddDrums(Drum::Kick, {0.0}, 4.0, 0.35f);
  return score.RenderLoop({0.86, 0.45, 0.3}, Peak);
}

}  // namespace soundsynth::music
