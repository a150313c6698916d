/*
 * Turns chord symbols and note text into a list of timed events, then renders that list to audio.
 * The Add methods only append events, measured in beats; tempo and sample rate come in when
 * RenderPass plays each event and mixes it at its offset. RenderLoop and RenderOnce both build on
 * that pass, then add reverb and set the peak. Since rendering leaves the events unchanged, a
 * score can be rendered repeatedly, but parts must be added beforehand.
 */
#include "Tools/sound-synth/Score.h"

#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace soundsynth {

int NoteNumber(std::string_view name) {
  static const std::map<char, int> Steps{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  if (name.empty() || !Steps.contains(name[0])) throw std::invalid_argument("bad note name: " + std::string(name));
  // Accidentals may push the pitch outside 0..11 and the sum still works: "Cb4" is 60 - 1 = 59,
  // the same as B3. "F#6" is 12 * 7 + 6 = 90.
  int pitch = Steps.at(name[0]);
  std::size_t at = 1;
  while (at < name.size() && (name[at] == '#' || name[at] == 'b')) pitch += name[at++] == '#' ? 1 : -1;
  if (at >= name.size()) throw std::invalid_argument("note without octave: " + std::string(name));
  int octave = std::stoi(std::string(name.substr(at)));
  return 12 * (octave + 1) + pitch;
}

std::vector<int> ChordTones(std::string_view symbol) {
  // The accidental belongs to the root and must be split off before the quality is read. "F#m"
  // gives root F#3 = 54 and quality "m", so the tones are 54, 57 and 61.
  std::size_t rootLength = symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b') ? 2 : 1;
  int root = NoteNumber(std::string(symbol.substr(0, rootLength)) + "3");
  std::string_view quality = symbol.substr(rootLength);
  bool minor = quality.starts_with("m") && !quality.starts_with("maj");
  std::vector<int> tones{root, root + (minor ? 3 : 4), root + 7};
  // "maj7" has to be tested first, because it also contains the '7' that marks the minor seventh.
  if (quality.find("maj7") != std::string_view::npos) {
    tones.push_back(root + 11);
  } else if (quality.find('7') != std::string_view::npos) {
    tones.push_back(root + 10);
  }
  return tones;
}

Score::Score(double beatsPerMinute, int beats, int sampleRate)
    : _bpm(beatsPerMinute), _beats(beats), _sampleRate(sampleRate) {}

void Score::AddNote(Instrument instrument, double beat, double lengthBeats, int midi, float velocity) {
  // The drum value is a filler; RenderPass ignores it when the first field is false.
  _events.push_back({false, instrument, Drum::Kick, beat, lengthBeats, midi, velocity});
}

void Score::AddLine(Instrument instrument, double startBeat, std::string_view line, float velocity, int transpose) {
  double beat = startBeat;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && line[at] == ' ') ++at;
    if (at >= line.size()) break;
    std::size_t end = line.find(' ', at);
    std::string_view token = line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    at = end == std::string_view::npos ? line.size() : end;
    std::size_t slash = token.find('/');
    if (slash == std::string_view::npos) throw std::invalid_argument("note without length: " + std::string(token));
    double length = std::stod(std::string(token.substr(slash + 1)));
    std::string_view note = token.substr(0, slash);
    // A note sounds for 92% of its slot, while the beat below advances by the full length. This
    // leaves a small gap before the next attack without shifting it. A rest only advances the
    // beat.
    if (note != "-") AddNote(instrument, beat, length * 0.92, NoteNumber(note) + transpose, velocity);
    beat += length;
  }
}

void Score::AddPadChords(const std::vector<std::string>& chords, double beatsPerChord, float velocity) {
  for (std::size_t i = 0; i < chords.size(); ++i) {
    for (int tone : ChordTones(chords[i])) {
      AddNote(Instrument::Pad, static_cast<double>(i) * beatsPerChord, beatsPerChord, tone + 12, velocity);
    }
  }
}

void Score::AddBassLine(const std::vector<std::string>& chords, double beatsPerChord, const std::vector<double>& beats,
                        float velocity) {
  for (std::size_t i = 0; i < chords.size(); ++i) {
    // Chord tones sit in octave 3, so the bass drops one octave: C goes from 48 to 36.
    int root = ChordTones(chords[i]).front() - 12;
    for (std::size_t k = 0; k < beats.size(); ++k) {
      // A hit lasts until the next one, and the last until the chord ends. With hits at 0, 2 and
      // 3.5 in 4 beats the spans are 2, 1.5 and 0.5, each then cut to 85%.
      double next = k + 1 < beats.size() ? beats[k + 1] : beatsPerChord;
      // Every other hit an octave up gives the line a gentle bounce.
      int octave = k % 2 == 1 && beats.size() > 2 ? 12 : 0;
      AddNote(Instrument::Bass, static_cast<double>(i) * beatsPerChord + beats[k], (next - beats[k]) * 0.85,
              root + octave, velocity);
    }
  }
}

void Score::AddArpeggio(Instrument instrument, const std::vector<std::string>& chords, double beatsPerChord,
                        double stepBeats, float velocity) {
  for (std::size_t i = 0; i < chords.size(); ++i) {
    std::vector<int> tones = ChordTones(chords[i]);
    std::vector<int> pattern;
    pattern.reserve(tones.size() * 2);
    for (int tone : tones) pattern.push_back(tone + 12);
    // The pattern climbs to the root an octave up and returns without repeating the lowest note. A
    // C triad gives 60, 64, 67, 72, 67, 64; eight steps wrap round to 60, 64, and the next chord
    // starts afresh.
    pattern.push_back(tones.front() + 24);
    for (std::size_t k = tones.size() - 1; k > 0; --k) pattern.push_back(tones[k] + 12);
    int steps = static_cast<int>(std::lround(beatsPerChord / stepBeats));
    for (int s = 0; s < steps; ++s) {
      float accent = s % 2 == 0 ? 1.0f : 0.75f;
      // Lasting one and a half steps, each note overlaps the following one, so the figure flows.
      AddNote(instrument, static_cast<double>(i) * beatsPerChord + s * stepBeats, stepBeats * 1.5,
              pattern[static_cast<std::size_t>(s) % pattern.size()], velocity * accent);
    }
  }
}

void Score::AddDrums(Drum drum, const std::vector<double>& beatsInBar, double beatsPerBar, float velocity) {
  // The loop needs a positive beatsPerBar to end.
  for (double bar = 0; bar < _beats; bar += beatsPerBar) {
    for (double beat : beatsInBar) _events.push_back({true, Instrument::Bell, drum, bar + beat, 0.0, 0, velocity});
  }
}

void Score::RenderPass(Signal& out, std::size_t offset) const {
  std::uint32_t seed = 1;
  for (const Event& event : _events) {
    // Each position is rounded from the event's absolute beat, so rounding errors do not build up
    // along the piece.
    auto at = offset + static_cast<std::size_t>(std::lround(event.beat * SecondsPerBeat() * _sampleRate));
    if (event.isDrum) {
      // A new seed per hit keeps repeated shakers and brushes from sounding identical, while the
      // fixed start makes every render the same.
      ++seed;
      switch (event.drum) {
        case Drum::Kick:
          out.MixIn(SoftKick(_sampleRate), at, event.velocity);
          break;
        case Drum::Shaker:
          out.MixIn(Shaker(_sampleRate, seed), at, event.velocity);
          break;
        case Drum::Brush:
          out.MixIn(Brush(_sampleRate, seed), at, event.velocity);
          break;
      }
      continue;
    }
    Signal note = PlayNote(event.instrument, MidiToHz(event.midi), event.lengthBeats * SecondsPerBeat(), _sampleRate);
    out.MixIn(note, at, event.velocity);
  }
}

Signal Score::RenderLoop(const ReverbSettings& room, float peak) const {
  auto loop = static_cast<std::size_t>(std::lround(Seconds() * _sampleRate));
  // Each pass is rendered once and copied: the notes are the same every time round.
  Signal pass(_sampleRate, loop * 2);
  // The pass buffer is two loops long, so releases that ring past the loop point are kept in its
  // second half.
  RenderPass(pass, 0);
  Signal three(_sampleRate, loop * 3);
  for (int k = 0; k < 3; ++k) three.MixIn(pass, loop * static_cast<std::size_t>(k));
  ApplyReverb(three, room);
  // The third round already contains note tails from the second and reverb built up over the first
  // two. Its start therefore sounds as if the music had been running, which hides the seam.
  Signal out = three.Slice(loop * 2, loop);
  // Normalising after the cut lets only the returned part decide the gain.
  out.NormalizeTo(peak);
  return out;
}

Signal Score::RenderOnce(const ReverbSettings& room, float peak, double tailSeconds) const {
  Signal out(_sampleRate, Seconds() + tailSeconds);
  RenderPass(out, 0);
  ApplyReverb(out, room);
  out.NormalizeTo(peak);
  // The fade-out lasts as long as the tail, up to half a second, so it does not reach back into
  // the music.
  out.FadeEdges(0.0, std::min(0.5, tailSeconds));
  return out;
}

}  // namespace soundsynth
