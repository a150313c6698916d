#pragma once
/// A decoded sound: 16-bit samples (interleaved when stereo), its rate and its name.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  /// `samples` holds `channels` values per sample frame; its size must be a multiple of it.
  AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> samples);

  const std::string& Name() const { return _name; }
  /// Length in seconds.
  float Length() const;
  /// Sample frames per second.
  int Frequency() const { return _frequency; }
  int Channels() const { return _channels; }
  /// Number of sample frames (one value per channel each).
  std::int64_t Samples() const { return _frames; }
  std::span<const std::int16_t> Data() const { return _samples; }

 private:
  std::string _name;
  int _frequency;
  int _channels;
  std::int64_t _frames;
  std::vector<std::int16_t> _samples;
};

}  // namespace engine
