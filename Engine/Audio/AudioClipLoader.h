#pragma once
/// Loads sound files into AudioClips, by file path or by asset path ("Sounds/se_put_koma").
#include <filesystem>
#include <memory>
#include <optional>

#include "Engine/Audio/AudioClip.h"

namespace engine {

/// Loads a WAV file. An absolute path is read as it is; a relative one is looked up in the game's
/// asset folders (Engine/Resources/AssetFolders.h), never in the working folder, each time with
/// ".wav" added when the path has no extension and no such file exists. The clip is named after
/// the file's stem. A missing or unreadable file logs an error and gives nullptr.
std::shared_ptr<AudioClip> LoadAudioClip(const std::filesystem::path& path);

namespace audio {

/// Where LoadAudioClip would read `path` from; nothing when no such file exists.
std::optional<std::filesystem::path> ResolveSoundFile(const std::filesystem::path& path);

}  // namespace audio
}  // namespace engine
