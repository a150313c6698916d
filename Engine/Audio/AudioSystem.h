#pragma once
/// The sound of one runtime: its output backend (null until the application opens the device),
/// the sources that play through it, and the listener's master volume. Each frame it moves the
/// backend's clock on by the frame time and passes every source's gain (volume x mixer group x
/// listener) to the backend.
#include <memory>
#include <vector>

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Core/RuntimeService.h"

namespace engine {

class AudioSource;
class ResourceRegistry;
class Runtime;

class AudioSystem : public RuntimeService {
 public:
  /// Starts silent (the null backend) and lets Resources load AudioClips.
  explicit AudioSystem(Runtime& runtime);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  /// The current runtime's audio system (created on first use).
  static AudioSystem& Current();

  /// Plays through the sound device when there is one (SDL_mixer); otherwise logs a warning and
  /// stays on the null backend. True when the device opened.
  bool OpenDevice();
  /// Replaces the output (nullptr: the null backend). Sources playing on the old one stop.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& Backend() { return *_backend; }

  /// Master volume of everything heard, 0..1.
  float ListenerVolume() const { return _listenerVolume; }
  void SetListenerVolume(float volume);
  /// While paused no voice advances (the application is in the background).
  bool Paused() const { return _paused; }
  void SetPaused(bool paused);

  void OnInput() override;
  void OnPresent() override;

 private:
  friend class AudioSource;
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);

  Runtime* _runtime;
  std::unique_ptr<AudioBackend> _backend;
  std::vector<AudioSource*> _sources;
  float _listenerVolume = 1.0f;
  bool _paused = false;
};

/// Makes Resources::Load<AudioClip>("Sounds/name") read "<asset folder>/Sounds/name.wav".
void RegisterAudioClipLoader(ResourceRegistry& registry);

}  // namespace engine
