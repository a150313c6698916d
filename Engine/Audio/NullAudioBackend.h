#pragma once
/// A silent sound output for headless runs: voices play in engine time, so a one-shot clip of
/// one second reports playing for exactly 30 frames of 1/30 s.
#include <unordered_map>

#include "Engine/Audio/AudioBackend.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
 public:
  std::string_view Name() const override { return "null"; }
  AudioVoiceId Start(const AudioVoiceStart& start) override;
  void Stop(AudioVoiceId voice) override;
  void SetGain(AudioVoiceId voice, float gain) override;
  bool IsPlaying(AudioVoiceId voice) const override;
  double Position(AudioVoiceId voice) const override;
  void SetPaused(bool paused) override { _paused = paused; }
  void Advance(double seconds) override;

  /// The gain last given to a playing voice (0 for none): what the device would have heard.
  float Gain(AudioVoiceId voice) const;
  /// Voices that are still playing or scheduled.
  int VoiceCount() const { return static_cast<int>(_voices.size()); }

 private:
  struct Voice {
    AudioVoiceStart start;
    std::int64_t startFrame;  // clip frame at which playback begins
    double beginsAt;          // engine time at which the delay has run out
    float gain;
  };

  // Whole clip frames played by `voice` so far (negative while its delay runs).
  std::int64_t FramesPlayed(const Voice& voice) const;
  bool Finished(const Voice& voice) const;

  std::unordered_map<AudioVoiceId, Voice> _voices;
  AudioVoiceId _nextId = 1;
  double _now = 0.0;
  bool _paused = false;
};

}  // namespace engine
