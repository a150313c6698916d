/*
 * Simulates playback without making a sound. A voice stores only its start frame and the time it
 * begins; progress is worked out on demand from the clock that Advance moves, so there are no
 * per-voice counters to keep in step. Advance also removes finished voices, after which their ids
 * read as not playing, at position 0 and with gain 0.
 */
#include "Engine/Audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

AudioVoiceId NullAudioBackend::Start(const AudioVoiceStart& start) {
  if (!start.clip) throw std::invalid_argument("NullAudioBackend::Start without a clip");
  Voice voice{start, std::llround(std::max(0.0, start.startTime) * start.clip->Frequency()),
              _now + std::max(0.0, start.delay), start.gain};
  AudioVoiceId id = _nextId++;
  // Skips 0 when the counter wraps, so no voice is given that id.
  if (_nextId == 0) _nextId = 1;
  _voices.emplace(id, std::move(voice));
  return id;
}

void NullAudioBackend::Stop(AudioVoiceId voice) {
  _voices.erase(voice);
}

void NullAudioBackend::SetGain(AudioVoiceId voice, float gain) {
  if (auto it = _voices.find(voice); it != _voices.end()) it->second.gain = gain;
}

float NullAudioBackend::Gain(AudioVoiceId voice) const {
  auto it = _voices.find(voice);
  return it == _voices.end() ? 0.0f : it->second.gain;
}

std::int64_t NullAudioBackend::FramesPlayed(const Voice& voice) const {
  // Engine time is summed in doubles, so 30 frames of 1/30 s may land a hair either side of one
  // second; rounding to whole clip frames makes the end exact.
  return std::llround((_now - voice.beginsAt) * voice.start.clip->Frequency());
}

bool NullAudioBackend::Finished(const Voice& voice) const {
  if (voice.start.loop) return false;
  std::int64_t played = FramesPlayed(voice);
  // The check on played keeps a delayed voice alive even if its start frame is already at the
  // clip's end.
  return played >= 0 && voice.startFrame + played >= voice.start.clip->Samples();
}

bool NullAudioBackend::IsPlaying(AudioVoiceId voice) const {
  auto it = _voices.find(voice);
  return it != _voices.end() && !Finished(it->second);
}

double NullAudioBackend::Position(AudioVoiceId voice) const {
  auto it = _voices.find(voice);
  if (it == _voices.end()) return 0.0;
  const Voice& v = it->second;
  std::int64_t played = FramesPlayed(v);
  if (played < 0) return 0.0;
  std::int64_t frames = v.start.clip->Samples();
  std::int64_t at = v.startFrame + played;
  if (frames <= 0) return 0.0;
  // In a 40000-frame clip, start frame 30000 plus 20000 played gives 10000 when looping and 40000
  // when not.
  at = v.start.loop ? at % frames : std::min(at, frames);
  return static_cast<double>(at) / v.start.clip->Frequency();
}

void NullAudioBackend::Advance(double seconds) {
  // Written as a negation so that NaN is refused along with zero and negative times.
  if (_paused || !(seconds > 0.0)) return;
  _now += seconds;
  std::erase_if(_voices, [&](const auto& entry) { return Finished(entry.second); });
}

}  // namespace engine
