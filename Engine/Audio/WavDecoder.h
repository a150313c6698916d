#pragma once
/// Reads RIFF/WAVE data (integer PCM of 8, 16, 24 or 32 bits, or 32-bit float) into an AudioClip.
#include <cstddef>
#include <span>
#include <string>

#include "Engine/Audio/AudioClip.h"

namespace engine::audio {

/// Decodes a whole WAV file held in memory. Throws std::invalid_argument naming what is wrong
/// (not RIFF/WAVE, missing or short chunks, an encoding it cannot read).
AudioClip DecodeWav(std::span<const std::byte> bytes, std::string name);

}  // namespace engine::audio
