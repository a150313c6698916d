#pragma once
/// A short piece written as notes on a beat grid, and its rendering into a seamless loop: the
/// piece is played three times through a room and the last pass is kept, so the tails of the
/// end notes and the reverb already ring under the start, exactly as when the loop repeats.
#include <string>
#include <string_view>
#include <vector>

#include "Tools/sound-synth/Instruments.h"
#include "Tools/sound-synth/Reverb.h"
#include "Tools/sound-synth/Signal.h"

namespace soundsynth {

/// MIDI number of a note name: "C4" = 60, "F#3", "Bb5". Throws std::invalid_argument.
int NoteNumber(std::string_view name);

/// Root and tones of a chord symbol ("C", "Am", "F7", "Bbmaj7", "Dm7"), root in octave 3.
std::vector<int> ChordTones(std::string_view symbol);

enum class Drum : std::uint8_t { Kick = 0, Shaker = 1, Brush = 2 };

class Score {
 public:
  Score(double beatsPerMinute, int beats, int sampleRate);

  double SecondsPerBeat() const { return 60.0 / _bpm; }
  double Seconds() const { return _beats * SecondsPerBeat(); }

  void AddNote(Instrument instrument, double beat, double lengthBeats, int midi, float velocity);
  /// A line written as "E5/1 D5/0.5 -/0.5 C5/2": note or rest "-", slash, length in beats.
  void AddLine(Instrument instrument, double startBeat, std::string_view line, float velocity, int transpose = 0);
  /// One chord per `beatsPerChord` from `startBeat`, held as a pad (voiced from octave 4).
  void AddPadChords(const std::vector<std::string>& chords, double beatsPerChord, float velocity);
  /// The chord's root on the given beats of each chord, in octave 2.
  void AddBassLine(const std::vector<std::string>& chords, double beatsPerChord, const std::vector<double>& beats,
                   float velocity);
  /// Chord tones rising and falling in notes of `stepBeats`, from octave 4.
  void AddArpeggio(Instrument instrument, const std::vector<std::string>& chords, double beatsPerChord,
                   double stepBeats, float velocity);
  /// A drum hit on each listed beat of every bar of `beatsPerBar`.
  void AddDrums(Drum drum, const std::vector<double>& beatsInBar, double beatsPerBar, float velocity);

  /// The whole piece as a loop whose last sample flows into its first.
  Signal RenderLoop(const ReverbSettings& room, float peak) const;
  /// The piece once, from silence, with its tails ringing out for `tailSeconds`.
  Signal RenderOnce(const ReverbSettings& room, float peak, double tailSeconds) const;

 private:
  struct Event {
    bool isDrum;
    Instrument instrument;
    Drum drum;
    double beat;
    double lengthBeats;
    int midi;
    float velocity;
  };

  void RenderPass(Signal& out, std::size_t offset) const;

  double _bpm;
  int _beats;
  int _sampleRate;
  std::vector<Event> _events;
};

}  // namespace soundsynth
