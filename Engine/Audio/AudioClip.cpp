/*
 * Checks that the decoded samples form whole frames before a clip can exist, then derives the
 * frame count its length rests on.
 */
#include "Engine/Audio/AudioClip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> samples)
    : _name(std::move(name)), _frequency(frequency), _channels(channels), _samples(std::move(samples)) {
  if (frequency <= 0) throw std::invalid_argument("AudioClip frequency must be positive");
  if (channels <= 0) throw std::invalid_argument("AudioClip needs at least one channel");
  if (_samples.size() % static_cast<std::size_t>(channels) != 0) {
    throw std::invalid_argument("AudioClip sample count is not a multiple of its channels");
  }
  // The checks above make this division exact and its divisor positive: 88200 values in 2 channels
  // give 44100 frames.
  _frames = static_cast<std::int64_t>(_samples.size()) / channels;
}

float AudioClip::Length() const {
  return static_cast<float>(static_cast<double>(_frames) / _frequency);
}

}  // namespace engine
