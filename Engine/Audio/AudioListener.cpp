/*
 * Forwards volume and pause to the current AudioSystem and keeps no state of its own; SetPause and
 * the application's pause event end in the same call.
 */
#include "Engine/Audio/AudioListener.h"

#include "Engine/Audio/AudioSystem.h"

namespace engine {

float AudioListener::Volume() {
  return AudioSystem::Current().ListenerVolume();
}

void AudioListener::SetVolume(float volume) {
  AudioSystem::Current().SetListenerVolume(volume);
}

bool AudioListener::Pause() {
  return AudioSystem::Current().Paused();
}

void AudioListener::SetPause(bool paused) {
  AudioSystem::Current().SetPaused(paused);
}

void AudioListener::OnApplicationPause(bool paused) {
  AudioSystem::Current().SetPaused(paused);
}

}  // namespace engine
