#pragma once
/// One bus of an AudioMixer: sources routed to it are scaled by its volume and its parents'.
#include <memory>
#include <string>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
 public:
  AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent);
  AudioMixerGroup(const AudioMixerGroup&) = delete;
  AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

  const std::string& Name() const { return _name; }
  AudioMixer& Mixer() const { return *_mixer; }
  /// The group this one feeds; nullptr for the mixer's master group.
  AudioMixerGroup* Parent() const { return _parent; }
  /// "Master/Music" style path from the master group.
  std::string Path() const;

  /// This group's own volume in decibels, clamped to -80..+20.
  float VolumeDecibels() const { return _volumeDecibels; }
  void SetVolumeDecibels(float decibels);
  /// The linear gain a source routed here gets: this group's and every parent's, multiplied.
  float EffectiveGain() const;

 private:
  AudioMixer* _mixer;
  std::string _name;
  AudioMixerGroup* _parent;
  float _volumeDecibels = 0.0f;
};

}  // namespace engine
