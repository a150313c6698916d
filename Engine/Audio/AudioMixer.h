#pragma once
/// A tree of mixer groups under a master group, with named parameters exposed in decibels
/// ("BGMVolume", "SEVolume") that the game's volume settings read and write.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Audio/AudioMixerGroup.h"

namespace engine {

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
 public:
  /// Mixers are shared: a group handed to a source keeps its mixer alive.
  static std::shared_ptr<AudioMixer> Create(std::string name = "AudioMixer");

  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  const std::string& Name() const { return _name; }
  std::shared_ptr<AudioMixerGroup> Master();
  /// Adds a group under `parent` (the master group when null). Throws std::invalid_argument for
  /// an empty name, a name already used in this mixer, or a parent of another mixer.
  std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& name, AudioMixerGroup* parent = nullptr);
  /// The group of that name, or of that path from the master ("Master/BGM"); nullptr if none.
  std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view nameOrPath);
  /// Every group whose path contains `subPath`, in the order they were added.
  std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath);

  /// Publishes `group`'s volume under `parameter`. Throws std::invalid_argument for an empty or
  /// already exposed name or a group of another mixer.
  void ExposeVolume(const std::string& parameter, AudioMixerGroup& group);
  bool HasParameter(std::string_view parameter) const;

  /// Sets an exposed level in decibels (clamped to -80..+20); false when no such parameter.
  bool SetFloat(std::string_view parameter, float decibels);
  /// Reads an exposed level in decibels into `decibels`; false (and `decibels` untouched) when
  /// no such parameter.
  bool GetFloat(std::string_view parameter, float& decibels) const;
  std::optional<float> GetFloat(std::string_view parameter) const;
  /// Returns an exposed parameter to 0 dB; false when no such parameter.
  bool ClearFloat(std::string_view parameter);

 private:
  explicit AudioMixer(std::string name);
  std::shared_ptr<AudioMixerGroup> Share(AudioMixerGroup* group);
  bool Owns(const AudioMixerGroup& group) const { return &group.Mixer() == this; }

  std::string _name;
  std::vector<std::unique_ptr<AudioMixerGroup>> _groups;  // [0] is the master group
  std::map<std::string, AudioMixerGroup*, std::less<>> _parameters;
};

}  // namespace engine
