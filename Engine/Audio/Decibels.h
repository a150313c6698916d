#pragma once
/// Conversions between mixer levels in decibels and linear amplitude gains.
#include <cmath>

namespace engine::audio {

/// The quietest level a mixer knows: at or below it a signal is silent.
inline constexpr float MinDecibels = -80.0f;
/// The loudest level a mixer volume accepts.
inline constexpr float MaxDecibels = 20.0f;

/// 10^(dB/20), except that MinDecibels and anything below it are exactly 0 (not 10^-4), so a
/// slider pulled fully down really is silent.
inline float DecibelsToGain(float decibels) {
  if (std::isnan(decibels) || decibels <= MinDecibels) return 0.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

/// The inverse of DecibelsToGain; silence (gain 0 or less) maps to MinDecibels.
inline float GainToDecibels(float gain) {
  if (!(gain > 0.0f)) return MinDecibels;
  float decibels = 20.0f * std::log10(gain);
  return decibels < MinDecibels ? MinDecibels : decibels;
}

}  // namespace engine::audio
