#pragma once
/// The game's icon: the student's head and shoulders rendered offscreen on the sky, cut to a
/// rounded square and written in the hicolor sizes a desktop menu asks for.
#include <filesystem>
#include <string>
#include <vector>

namespace artpreview {

/// Writes `<folder>/<size>x<size>/apps/<name>.png` for every size; 0 on success.
int WriteIcons(const std::filesystem::path& folder, const std::string& name, const std::vector<int>& sizes);

}  // namespace artpreview
