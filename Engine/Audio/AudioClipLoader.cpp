/*
 * Turns a path into a decoded clip by finding the file, reading it whole into memory and decoding
 * it as WAV. A missing file, a failed read and the decoder's std::invalid_argument end in a log
 * line and nullptr; other exceptions reach the caller.
 */
#include "Engine/Audio/AudioClipLoader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "Engine/Audio/WavDecoder.h"
#include "Engine/Core/Debug.h"
#include "Engine/Resources/AssetFolders.h"

namespace engine {
namespace audio {
namespace {

// The error_code overload reports a failed query instead of throwing, and such a path then counts
// as no file.
bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::optional<std::filesystem::path> WithExtension(const std::filesystem::path& path) {
  if (IsFile(path)) return path;
  if (!path.has_extension()) {
    std::filesystem::path wav = path;
    // Appends to the file name itself, where /= would add a folder level: "Sounds/hit" becomes
    // "Sounds/hit.wav".
    wav += ".wav";
    if (IsFile(wav)) return wav;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> ResolveSoundFile(const std::filesystem::path& path) {
  if (path.is_absolute()) return WithExtension(path);
  // The first folder with a match wins, so it hides a sound of the same path in later folders.
  for (const auto& root : ThisProgramsAssets().folders) {
    if (auto found = WithExtension(root / path)) return found;
  }
  return std::nullopt;
}

}  // namespace audio

std::shared_ptr<AudioClip> LoadAudioClip(const std::filesystem::path& path) {
  auto file = audio::ResolveSoundFile(path);
  if (!file) {
    Debug::LogError("AudioClip not found: " + path.generic_string());
    return nullptr;
  }
  std::ifstream stream(*file, std::ios::binary);
  std::vector<char> raw((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (!stream.good() && !stream.eof()) {
    Debug::LogError("AudioClip could not be read: " + file->generic_string());
    return nullptr;
  }
  try {
    auto bytes = std::as_bytes(std::span<const char>(raw));
    return std::make_shared<AudioClip>(audio::DecodeWav(bytes, file->stem().string()));
  } catch (const std::invalid_argument& error) {
    Debug::LogError("AudioClip " + file->generic_string() + " is not a readable WAV file: " + error.what());
    return nullptr;
  }
}

}  // namespace engine
