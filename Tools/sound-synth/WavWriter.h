#pragma once
/// Writes a Signal as a 16-bit PCM mono WAV file.
#include <filesystem>

#include "Tools/sound-synth/Signal.h"

namespace soundsynth {

/// Samples are clamped to -1..1 before conversion. Throws std::runtime_error when the file
/// cannot be written.
void WriteWav(const std::filesystem::path& path, const Signal& signal);

}  // namespace soundsynth
