#pragma once
/// Where the desktop keeps the user's pictures.
#include <filesystem>
#include <optional>
#include <string>

namespace share {

/// The folder `program PICTURES` prints (the desktop's `xdg-user-dir`, started directly, never
/// through a shell); when it is not there, fails, or prints no absolute folder, or names the home
/// folder itself (what it answers when no pictures folder is set up): "Pictures" in the home
/// folder. Nothing when there is no home folder either.
std::optional<std::filesystem::path> UserPicturesFolder(const std::string& program = "xdg-user-dir");

/// What a program prints on its standard output, started directly with `arguments` (no shell);
/// nothing when it cannot be started or does not end with status 0.
std::optional<std::string> ProgramOutput(const std::string& program, const std::string& argument);

}  // namespace share
