#pragma once
/// Where the game's assets are on this machine. An installed game keeps them in
/// `../share/games/larkmoor` beside its program; a game run from its build tree reads the generated
/// assets (`build/Assets`) and the committed ones (`Assets/`); LARKMOOR_ASSETS names the one folder
/// to use instead of either. Nothing is looked up from the current folder.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The places a program may find its assets in.
struct AssetPlaces {
  std::optional<std::filesystem::path> override;  // LARKMOOR_ASSETS: used alone when set
  std::filesystem::path executable;               // the running program; its installed assets sit beside it
  std::vector<std::filesystem::path> buildTree;   // generated, then committed assets of the build it came from
};

/// What the search found.
struct AssetSearch {
  /// The folders to read assets from, in order; empty when no place holds the assets.
  std::vector<std::filesystem::path> folders;
  /// Every folder looked at, in order, for the message when none holds them.
  std::vector<std::filesystem::path> tried;

  bool Found() const { return !folders.empty(); }
  /// One line for a player: which folders were tried and how to point the game at its assets.
  std::string NotFoundMessage() const;
};

/// The file every start reads; a place holds the assets when one of its folders has it.
inline constexpr const char* AssetMarker = "MasterData/Localize.json";

/// The first of the override, the installed folder and the build tree that holds the assets.
AssetSearch FindAssetFolders(const AssetPlaces& places);

/// This process's places: LARKMOOR_ASSETS, the program's own path and (unless the build left it
/// out, as packages do) the build tree it was built in.
AssetPlaces ThisProgramsAssetPlaces();

/// FindAssetFolders(ThisProgramsAssetPlaces()), worked out once per process.
const AssetSearch& ThisProgramsAssets();

}  // namespace engine
