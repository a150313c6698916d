/*
 * Connects one runtime's audio sources to whichever backend is in place. OnInput moves the
 * backend's clock on by the frame time, and OnPresent sends the sources' gains again, which picks
 * up mixer changes that no setter here reports. The source list holds bare pointers, so an entry
 * has to be removed before its source is destroyed.
 */
#include "Engine/Audio/AudioSystem.h"

#include <algorithm>

#include "Engine/Audio/AudioClipLoader.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Audio/SdlMixerBackend.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Resources/Resources.h"

namespace engine {

AudioSystem::AudioSystem(Runtime& runtime) : _runtime(&runtime), _backend(std::make_unique<NullAudioBackend>()) {
  RegisterAudioClipLoader(runtime.GetService<ResourceRegistry>());
}

AudioSystem::~AudioSystem() {
  // Sources normally die with their scenes first; any left over must not reach back in here.
  for (AudioSource* source : _sources) {
    source->ForgetVoices();
    source->_system = nullptr;
  }
}

AudioSystem& AudioSystem::Current() {
  return Runtime::Current().GetService<AudioSystem>();
}

bool AudioSystem::OpenDevice() {
  auto device = SdlMixerBackend::TryOpen();
  if (!device) return false;
  SetBackend(std::move(device));
  return true;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // Voice ids belong to the backend that issued them, so the sources drop theirs before the swap.
  // The new backend is then told the pause state, because SetPaused reaches only the backend in
  // place at the time.
  for (AudioSource* source : _sources) source->ForgetVoices();
  _backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  _backend->SetPaused(_paused);
}

void AudioSystem::SetListenerVolume(float volume) {
  _listenerVolume = std::clamp(volume, 0.0f, 1.0f);
  for (AudioSource* source : _sources) source->RefreshGains();
}

void AudioSystem::SetPaused(bool paused) {
  _paused = paused;
  _backend->SetPaused(paused);
}

void AudioSystem::OnInput() {
  _backend->Advance(_runtime->DeltaTime());
}

void AudioSystem::OnPresent() {
  // Mixer levels may have moved during the frame (volume sliders).
  for (AudioSource* source : _sources) source->RefreshGains();
}

void AudioSystem::Register(AudioSource& source) {
  _sources.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
  // Erasing by value makes a source that is not in the list a harmless no-op.
  std::erase(_sources, &source);
}

void RegisterAudioClipLoader(ResourceRegistry& registry) {
  // The loader holds the registry by reference and must not outlive it.
  registry.RegisterLoader<AudioClip>([&registry](const std::string& path) -> std::shared_ptr<AudioClip> {
    auto file = registry.FindFile(path, {".wav", ""});
    if (!file) return nullptr;
    return LoadAudioClip(*file);
  });
}

}  // namespace engine
