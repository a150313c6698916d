#pragma once
/// A small seeded noise source, so every build writes the same files.
#include <cstdint>

namespace soundsynth {

class Noise {
 public:
  explicit Noise(std::uint32_t seed = 0x2545F491u) : _state(seed ? seed : 1u) {}
  /// White noise in -1..1.
  float Next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(static_cast<double>(_state) / 2147483648.0 - 1.0);
  }

 private:
  std::uint32_t _state;
};

}  // namespace soundsynth
