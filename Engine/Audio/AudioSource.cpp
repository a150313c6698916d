/*
 * Plays one main voice and a list of overlapping one-shots through the audio system's backend. The
 * source binds to a system on first need, and Play, PlayDelayed and changes of loop or position
 * during playback all go through StartMain, which replaces the main voice. Voice gains combine the
 * source, its mixer group and the listener, and RefreshGains must run for a change in them to
 * reach voices already started.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Time.h"

namespace engine {

AudioSource::~AudioSource() {
  StopAll();
  if (_system) _system->Unregister(*this);
}

// Binds to the system current at the first call and registers there; later calls return that same
// system even if Current() has changed.
AudioSystem& AudioSource::System() {
  if (!_system) {
    _system = &AudioSystem::Current();
    _system->Register(*this);
  }
  return *_system;
}

void AudioSource::Awake() {
  System();
  if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  StopAll();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == _clip) return;
  // Only the main voice belongs to the old clip; one-shots play on.
  if (_voice && _system) _system->Backend().Stop(_voice);
  _voice = 0;
  _clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  if (loop == _loop) return;
  _loop = loop;
  if (!_voice || !_system || !_system->Backend().IsPlaying(_voice)) return;
  // Backends fix the loop flag when a voice starts, so the voice is restarted where it is.
  double waitLeft = std::max(0.0, _mainStartsAt - engine::Time::ElapsedTime());
  double at = waitLeft > 0.0 ? 0.0 : _system->Backend().Position(_voice);
  StartMain(waitLeft, at);
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  RefreshGains();
}

float AudioSource::Time() const {
  if (_voice && _system && _system->Backend().IsPlaying(_voice)) {
    return static_cast<float>(_system->Backend().Position(_voice));
  }
  return _time;
}

void AudioSource::SetTime(float seconds) {
  float length = _clip ? _clip->Length() : 0.0f;
  // Without a clip the length is 0, so the offset becomes 0 whatever was asked for.
  float at = std::clamp(seconds, 0.0f, length);
  if (_voice && _system && _system->Backend().IsPlaying(_voice)) {
    // A clip still waiting out its delay keeps the rest of the wait.
    StartMain(std::max(0.0, _mainStartsAt - engine::Time::ElapsedTime()), at);
  } else {
    _time = at;
  }
}

void AudioSource::Play() {
  StartMain(0.0, _time);
}

void AudioSource::PlayDelayed(float delaySeconds) {
  StartMain(std::max(0.0f, delaySeconds), _time);
}

void AudioSource::StartMain(double delay, double startTime) {
  if (!_clip) return;
  if (!IsActiveAndEnabled()) {
    Debug::LogWarning("Can not play a disabled audio source");
    return;
  }
  AudioBackend& backend = System().Backend();
  // There is a single main voice, so playing again cuts off the previous run instead of layering
  // over it.
  if (_voice) backend.Stop(_voice);
  _voice = backend.Start({_clip, _loop, startTime, delay, EffectiveGain()});
  // Kept so that a restart can work out the remaining wait: a delay of 2 at time 10 gives 12, and
  // SetTime at 11.5 passes on 0.5.
  _mainStartsAt = engine::Time::ElapsedTime() + delay;
  // The offset is used up: a later Play starts from the beginning again.
  _time = 0.0f;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) {
    Debug::LogWarning("PlayOneShot was called with a null AudioClip");
    return;
  }
  if (!IsActiveAndEnabled()) {
    Debug::LogWarning("Can not play a disabled audio source");
    return;
  }
  float scale = std::max(0.0f, volumeScale);
  AudioVoiceId voice = System().Backend().Start({std::move(clip), false, 0.0, 0.0, EffectiveGain() * scale});
  // The scale is stored beside the voice because RefreshGains must multiply it in again whenever
  // the source's gain changes.
  _oneShots.push_back({voice, scale});
}

void AudioSource::Stop() {
  StopAll();
  _time = 0.0f;
}

void AudioSource::StopAll() {
  if (_system) {
    AudioBackend& backend = _system->Backend();
    if (_voice) backend.Stop(_voice);
    for (const OneShot& shot : _oneShots) backend.Stop(shot.voice);
  }
  _voice = 0;
  _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
  if (!_system) return false;
  const AudioBackend& backend = _system->Backend();
  if (_voice && backend.IsPlaying(_voice)) return true;
  return std::any_of(_oneShots.begin(), _oneShots.end(),
                     [&](const OneShot& shot) { return backend.IsPlaying(shot.voice); });
}

float AudioSource::EffectiveGain() const {
  float group = _output ? _output->EffectiveGain() : 1.0f;
  // Counts as 1 until the source is bound; StartMain calls System() first, so a new voice starts
  // with the listener's volume included.
  float listener = _system ? _system->ListenerVolume() : 1.0f;
  return _volume * group * listener;
}

void AudioSource::RefreshGains() {
  if (!_system) return;
  AudioBackend& backend = _system->Backend();
  // Finished one-shots are dropped here, before gains are set; otherwise they stay listed until a
  // stop or ForgetVoices clears them.
  std::erase_if(_oneShots, [&](const OneShot& shot) { return !backend.IsPlaying(shot.voice); });
  float gain = EffectiveGain();
  if (_voice) backend.SetGain(_voice, gain);
  for (const OneShot& shot : _oneShots) backend.SetGain(shot.voice, gain * shot.volumeScale);
}

// Drops the ids without telling the backend, unlike StopAll, so it suits only voices that need no
// stopping; the binding to the system and the start offset stay.
void AudioSource::ForgetVoices() {
  _voice = 0;
  _oneShots.clear();
}

}  // namespace engine
