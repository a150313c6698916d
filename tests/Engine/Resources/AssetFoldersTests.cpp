/*
 * Checks which folders FindAssetFolders picks, using a made-up install prefix, build tree and
 * chosen folder inside one temporary root. Hold puts the marker file into a folder, Places
 * describes the candidate places to the search, and the tests compare the resulting folder list,
 * tried list and message. Files on disk outlast a single round of the case loop, so each round
 * clears them first.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Resources/AssetFolders.h"
#include "tests/Support/TempFolder.h"

namespace engine {
namespace {

using Folders = std::vector<std::filesystem::path>;

// A machine with an installed game, a build tree and a chosen folder, each holding the assets
// only when a case says so.
class AssetFoldersTest : public ::testing::Test {
 protected:
  void Hold(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "MasterData");
    std::ofstream(folder / AssetMarker) << "{}";
  }
  // The executable is only a path; no such file is created. The installed folder is worked out
  // from it: prefix/games/larkmoor leads to prefix/share/games/larkmoor.
  AssetPlaces Places(bool chosen) const {
    AssetPlaces places;
    if (chosen) places.override = Chosen();
    places.executable = _root / "prefix" / "games" / "larkmoor";
    places.buildTree = {Generated(), Committed()};
    return places;
  }
  std::filesystem::path Installed() const { return _root.Path() / "prefix" / "share" / "games" / "larkmoor"; }
  std::filesystem::path Generated() const { return _root / "build-Assets"; }
  std::filesystem::path Committed() const { return _root / "Assets"; }
  std::filesystem::path Chosen() const { return _root / "chosen"; }

  testsupport::TempFolder _root;
};

TEST_F(AssetFoldersTest, TheFirstPlaceThatHoldsTheAssetsWins) {
  struct Case {
    const char* name;
    bool chosen, holdChosen, holdInstalled, holdBuildTree;
    int expectFolders;  // 0 none, 1 chosen, 2 installed, 3 build tree
  };
  const Case cases[] = {
      {"installed before the build tree", false, false, true, true, 2},
      {"build tree when nothing is installed", false, false, false, true, 3},
      {"the chosen folder over both", true, true, true, true, 1},
      {"a chosen folder without assets is not passed over", true, false, true, true, 0},
      {"nothing anywhere", false, false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(_root.Path() / "prefix");
    for (const auto& folder : {Chosen(), Generated(), Committed()}) std::filesystem::remove_all(folder);
    if (c.holdChosen) Hold(Chosen());
    if (c.holdInstalled) Hold(Installed());
    if (c.holdBuildTree) Hold(Committed());
    // Generated exists in each case here but never holds the marker. With only Committed marked,
    // both build tree folders are still returned, and an empty Generated alone does not count as
    // found.
    std::filesystem::create_directories(Generated());

    const AssetSearch search = FindAssetFolders(Places(c.chosen));
    // Indexed by expectFolders, so the order must match the numbers noted in Case.
    const Folders expected[] = {{}, {Chosen()}, {Installed()}, {Generated(), Committed()}};
    EXPECT_EQ(search.folders, expected[c.expectFolders]);
    EXPECT_EQ(search.Found(), c.expectFolders != 0);
  }
}

TEST_F(AssetFoldersTest, NotFoundNamesEveryFolderTriedAndNothingComesFromTheWorkingFolder) {
  // The working folder holds assets; the game must not take them.
  Hold(_root / "here");
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(_root / "here");
  const AssetSearch search = FindAssetFolders(Places(false));
  // Put back before the checks, as the working folder belongs to the whole process.
  std::filesystem::current_path(previous);

  EXPECT_FALSE(search.Found());
  // Listed in search order; there is no chosen folder because Places(false) leaves the override
  // unset.
  EXPECT_EQ(search.tried, (Folders{Installed(), Generated(), Committed()}));
  const std::string message = search.NotFoundMessage();
  EXPECT_EQ(message.find('\n'), std::string::npos);
  for (const auto& folder : search.tried) EXPECT_NE(message.find(folder.string()), std::string::npos) << message;
  EXPECT_NE(message.find("LARKMOOR_ASSETS"), std::string::npos);
}

}  // namespace
}  // namespace engine
