/*
 * Owns a tree of groups and hands them out as shared handles that keep the whole mixer alive.
 * Groups are stored in a flat list with the master first, and the tree exists only through their
 * parent pointers. Exposed parameters map a name to a group, so reading or writing one goes
 * straight to that group's own level.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
  // The constructor is private, which std::make_shared cannot reach; shared ownership from the
  // start is what lets Share call shared_from_this.
  return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

AudioMixer::AudioMixer(std::string name) : _name(std::move(name)) {
  // Created before anything else, since Master and AddGroup take the front of the list without
  // checking for an empty one.
  _groups.push_back(std::make_unique<AudioMixerGroup>(*this, "Master", nullptr));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::Share(AudioMixerGroup* group) {
  // Aliasing: the group handle owns the mixer, so a source's output never dangles.
  return group ? std::shared_ptr<AudioMixerGroup>(shared_from_this(), group) : nullptr;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::Master() {
  return Share(_groups.front().get());
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& name, AudioMixerGroup* parent) {
  if (name.empty()) throw std::invalid_argument("mixer group name is empty");
  if (parent && !Owns(*parent)) {
    throw std::invalid_argument("mixer group " + name + ": parent belongs to another mixer");
  }
  // Names are unique across the whole mixer, not per parent: "Hit" under one group rules out "Hit"
  // under another, which keeps a lookup by plain name unambiguous.
  bool taken = std::any_of(_groups.begin(), _groups.end(), [&](const auto& group) { return group->Name() == name; });
  if (taken) throw std::invalid_argument("mixer group " + name + " already exists in " + _name);
  _groups.push_back(std::make_unique<AudioMixerGroup>(*this, name, parent ? parent : _groups.front().get()));
  return Share(_groups.back().get());
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view nameOrPath) {
  for (const auto& group : _groups) {
    if (group->Name() == nameOrPath || group->Path() == nameOrPath) return Share(group.get());
  }
  return nullptr;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) {
  std::vector<std::shared_ptr<AudioMixerGroup>> found;
  for (const auto& group : _groups) {
    // A plain substring test, so "BGM" finds "Master/BGM" and also its child "Master/BGM/Battle";
    // an empty text matches every group.
    if (group->Path().find(subPath) != std::string::npos) found.push_back(Share(group.get()));
  }
  return found;
}

void AudioMixer::ExposeVolume(const std::string& parameter, AudioMixerGroup& group) {
  if (parameter.empty()) throw std::invalid_argument("mixer parameter name is empty");
  if (!Owns(group)) throw std::invalid_argument("mixer parameter " + parameter + ": group belongs to another mixer");
  // emplace leaves an existing entry as it was, so a refused name still drives its first group.
  if (!_parameters.emplace(parameter, &group).second) {
    throw std::invalid_argument("mixer parameter " + parameter + " is already exposed");
  }
}

bool AudioMixer::HasParameter(std::string_view parameter) const {
  return _parameters.contains(parameter);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  auto it = _parameters.find(parameter);
  if (it == _parameters.end()) return false;
  // The group clamps the level, so 30 reads back as 20, and NaN throws std::invalid_argument
  // instead of returning false.
  it->second->SetVolumeDecibels(decibels);
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
  auto it = _parameters.find(parameter);
  if (it == _parameters.end()) return false;
  decibels = it->second->VolumeDecibels();
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  float decibels = 0.0f;
  if (!GetFloat(parameter, decibels)) return std::nullopt;
  return decibels;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
  return SetFloat(parameter, 0.0f);
}

}  // namespace engine
