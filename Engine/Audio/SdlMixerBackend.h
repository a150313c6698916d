#pragma once
/// The sound output of a windowed run: SDL_mixer channels on the default sound device. Delays
/// are counted in engine time, like the null backend, so both agree on when a voice begins.
#include <atomic>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerBackend final : public AudioBackend {
 public:
  /// Opens the sound device; nullptr (with a logged warning naming SDL's error) when there is
  /// none, so the caller can fall back to the null backend.
  static std::unique_ptr<SdlMixerBackend> TryOpen(int frequency = 44100, int chunkSize = 1024);
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  std::string_view Name() const override { return "sdl_mixer"; }
  AudioVoiceId Start(const AudioVoiceStart& start) override;
  void Stop(AudioVoiceId voice) override;
  void SetGain(AudioVoiceId voice, float gain) override;
  bool IsPlaying(AudioVoiceId voice) const override;
  double Position(AudioVoiceId voice) const override;
  void SetPaused(bool paused) override;
  void Advance(double seconds) override;

 private:
  struct Converted {
    std::shared_ptr<const AudioClip> clip;
    std::vector<unsigned char> bytes;  // in the device's format
    int bytesPerFrame = 0;
  };
  /// A voice's level as the device thread applies it: the main thread sets `target`, the device
  /// thread glides `current` to it over one buffer, so a moving slider does not crackle.
  struct Level {
    std::atomic<float> target{1.0f};
    float current = -1.0f;  // device thread only; negative until the first buffer
  };
  struct Voice {
    AudioVoiceStart start;
    std::unique_ptr<Level> level = std::make_unique<Level>();
    std::unique_ptr<Mix_Chunk> chunk;  // points into a Converted buffer; never freed by SDL
    int channel = -1;                  // -1 while the delay runs
    double beginsAt = 0.0;             // engine time at which the delay has run out
    bool begun = false;
  };

  SdlMixerBackend(int frequency, unsigned short format, int channels);
  const Converted& Convert(const std::shared_ptr<const AudioClip>& clip);
  bool Sounding(const Voice& voice) const;
  bool Due(const Voice& voice) const;
  // SDL_mixer effect callback (device thread): scales a channel's samples by its Level.
  static void ApplyLevel(int channel, void* stream, int length, void* data);
  void Begin(Voice& voice);
  void Halt(Voice& voice);

  int _frequency;
  unsigned short _format;
  int _channels;
  int _channelCount = 0;
  bool _paused = false;
  double _now = 0.0;
  std::map<const AudioClip*, Converted> _converted;
  std::unordered_map<AudioVoiceId, Voice> _voices;
  AudioVoiceId _nextId = 1;
};

}  // namespace engine
