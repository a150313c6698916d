/*
 * Works out path and gain by walking up the parents at each call, with nothing cached, so a
 * changed parent level counts from the next call on.
 */
#include "Engine/Audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Audio/Decibels.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
    : _mixer(&mixer), _name(std::move(name)), _parent(parent) {}

std::string AudioMixerGroup::Path() const {
  return _parent ? _parent->Path() + "/" + _name : _name;
}

void AudioMixerGroup::SetVolumeDecibels(float decibels) {
  // NaN compares false with both limits, so the clamp would let it through.
  if (std::isnan(decibels)) throw std::invalid_argument("mixer group volume is not a number");
  _volumeDecibels = std::clamp(decibels, audio::MinDecibels, audio::MaxDecibels);
}

float AudioMixerGroup::EffectiveGain() const {
  float gain = audio::DecibelsToGain(_volumeDecibels);
  // Gains of 0.5 here and 0.5 in the parent give 0.25.
  return _parent ? gain * _parent->EffectiveGain() : gain;
}

}  // namespace engine
