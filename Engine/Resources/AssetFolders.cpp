/*
 * Decides which folders the game reads its assets from by testing groups of candidate folders for
 * a marker file. The places are gathered first, then searched in order, and the result is kept for
 * the life of the process, so a later change to the environment has no effect.
 */
#include "Engine/Resources/AssetFolders.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

// One folder with the marker vouches for its whole group. The error_code overload makes a folder
// that cannot be examined count as a miss instead of throwing.
bool HoldsAssets(const std::vector<std::filesystem::path>& folders) {
  for (const auto& folder : folders) {
    std::error_code error;
    if (std::filesystem::is_regular_file(folder / AssetMarker, error)) return true;
  }
  return false;
}

}  // namespace

std::string AssetSearch::NotFoundMessage() const {
  std::string line = "cannot find the game's assets (looked in ";
  for (std::size_t i = 0; i < tried.size(); ++i) line += (i > 0 ? ", " : "") + tried[i].string();
  return line + "); set LARKMOOR_ASSETS to the folder that holds them";
}

AssetSearch FindAssetFolders(const AssetPlaces& places) {
  std::vector<std::vector<std::filesystem::path>> candidates;
  // An override replaces the other candidates, so when it lacks the marker nothing else is tried.
  if (places.override) {
    candidates.push_back({*places.override});
  } else {
    if (!places.executable.empty()) {
      candidates.push_back(
          {(places.executable.parent_path() / ".." / "share" / "games" / "larkmoor").lexically_normal()});
    }
    if (!places.buildTree.empty()) candidates.push_back(places.buildTree);
  }
  AssetSearch search;
  for (const auto& folders : candidates) {
    search.tried.insert(search.tried.end(), folders.begin(), folders.end());
    if (HoldsAssets(folders)) {
      search.folders = folders;
      break;
    }
  }
  return search;
}

AssetPlaces ThisProgramsAssetPlaces() {
  AssetPlaces places;
  if (const char* chosen = std::getenv("LARKMOOR_ASSETS"); chosen && *chosen) {
    // Named by the player: made absolute once, so messages show where it pointed.
    std::error_code error;
    places.override = std::filesystem::absolute(chosen, error);
    if (error) places.override = chosen;
  }
  std::error_code error;
  // Where this link cannot be read the path stays empty, and FindAssetFolders skips the installed
  // folder.
  places.executable = std::filesystem::read_symlink("/proc/self/exe", error);
#if LARKMOOR_SEARCH_BUILD_TREE
  places.buildTree = {LARKMOOR_BUILD_ASSETS, LARKMOOR_SOURCE_ASSETS};
#endif
  return places;
}

const AssetSearch& ThisProgramsAssets() {
  static const AssetSearch search = FindAssetFolders(ThisProgramsAssetPlaces());
  return search;
}

}  // namespace engine
