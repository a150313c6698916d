#pragma once
/// What the audio system needs from a sound output: start, stop and watch voices, and hear about
/// engine time passing. The SDL_mixer backend plays through the sound device; the null backend
/// only keeps time, for headless runs.
#include <cstdint>
#include <memory>
#include <string_view>

#include "Engine/Audio/AudioClip.h"

namespace engine {

/// One playing (or scheduled) clip; 0 is never a voice.
using AudioVoiceId = std::uint32_t;

/// How a voice starts: `delay` seconds of engine time from now, `startTime` seconds into the clip.
struct AudioVoiceStart {
  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  double startTime = 0.0;
  double delay = 0.0;
  float gain = 1.0f;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual std::string_view Name() const = 0;
  /// Starts (or schedules) a voice. The backend keeps the clip alive while the voice exists.
  virtual AudioVoiceId Start(const AudioVoiceStart& start) = 0;
  /// Stops a voice at once; unknown or finished voices are ignored.
  virtual void Stop(AudioVoiceId voice) = 0;
  virtual void SetGain(AudioVoiceId voice, float gain) = 0;
  /// True from Start until the voice stops: while its delay runs, then until a one-shot clip has
  /// played to its end; a looping voice until stopped.
  virtual bool IsPlaying(AudioVoiceId voice) const = 0;
  /// Seconds into the clip (0 while the delay runs; wraps round for a looping voice).
  virtual double Position(AudioVoiceId voice) const = 0;
  /// Pauses or resumes every voice (the application went to the background and back).
  virtual void SetPaused(bool paused) = 0;
  /// `seconds` of engine time have passed (once per frame).
  virtual void Advance(double seconds) = 0;
};

}  // namespace engine
