#pragma once
/// Plays clips from an object: one main clip (Play, PlayDelayed, Stop, looping or once) and any
/// number of overlapping one-shots, scaled by its volume and routed to a mixer group.
#include <memory>
#include <vector>

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixerGroup.h"
#include "Engine/Core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
  /// Changing the clip stops the main clip.
  void SetClip(std::shared_ptr<AudioClip> clip);
  bool Loop() const { return _loop; }
  /// May change while playing: the clip carries on from where it is.
  void SetLoop(bool loop);
  /// 0..1 (clamped).
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  /// Seconds into the main clip: where it is now while playing, else where Play will start.
  float Time() const;
  /// Seeks while playing; otherwise sets where the next Play starts.
  void SetTime(float seconds);
  const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return _output; }
  void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { _output = std::move(group); }
  /// Plays the clip when the component wakes (off by default: the game starts its sounds itself).
  bool PlayOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool play) { _playOnAwake = play; }

  /// (Re)starts the main clip from Time(); nothing without a clip.
  void Play();
  /// As Play, after `delaySeconds` of engine time; IsPlaying is true while it waits.
  void PlayDelayed(float delaySeconds);
  /// Plays `clip` once on top of whatever plays, at `volumeScale` x Volume().
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  /// Stops the main clip and every one-shot; Time() returns to 0.
  void Stop();
  /// True while the main clip (a one-shot clip until its length has passed, a looping one until
  /// stopped, a delayed one from the call on) or any one-shot plays.
  bool IsPlaying() const;

  /// The gain the backend is given: Volume() x the output group's gain x the listener volume.
  float EffectiveGain() const;

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  struct OneShot {
    AudioVoiceId voice;
    float volumeScale;
  };

  AudioSystem& System();
  void StartMain(double delay, double startTime);
  void StopAll();
  void RefreshGains();
  // The backend was replaced: its voices are gone.
  void ForgetVoices();

  std::shared_ptr<AudioClip> _clip;
  std::shared_ptr<AudioMixerGroup> _output;
  AudioSystem* _system = nullptr;
  AudioVoiceId _voice = 0;
  std::vector<OneShot> _oneShots;
  float _volume = 1.0f;
  float _time = 0.0f;
  double _mainStartsAt = 0.0;  // engine time at which the main clip's delay runs out
  bool _loop = false;
  bool _playOnAwake = false;
};

}  // namespace engine
