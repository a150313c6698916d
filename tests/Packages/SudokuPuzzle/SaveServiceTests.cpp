/*
 * Runs the save service inside a real engine runtime and checks when the save file is written and
 * read back. Start builds a runtime on the test's own folder and loads a scene holding the save
 * hook and a Tally, whose count stands for game state. Tests change the count, trigger an event
 * such as a pause or a scene change, and read the file on disk. A later scene or runtime then
 * shows whether the count came back. The last test leaves saving aside and checks the screen and
 * popup switchers.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Packages/SudokuPuzzle/PopupSwitcher.h"
#include "Packages/SudokuPuzzle/SaveService.h"
#include "Packages/SudokuPuzzle/SaveSystemHook.h"
#include "Packages/SudokuPuzzle/SaveableComponent.h"
#include "Packages/SudokuPuzzle/ScreenSwitcher.h"
#include "tests/Packages/SudokuPuzzle/TestPuzzles.h"

namespace sudokupuzzle {
namespace {

using nlohmann::json;

// A saved component as the game's managers are: its record arrives before its own Awake code.
class Tally : public SaveableComponent {
 public:
  std::string SaveId() const override { return "tally"; }
  json Save() const override { return json{{"count", count}}; }
  // With no record the count returns to 0, so a fresh start does not depend on earlier values.
  void LoadSave(const std::optional<json>& record) override { count = record ? record->at("count").get<int>() : 0; }
  void Awake() override {
    // The base call must come first: the record is loaded by the time it returns, and the next
    // line notes the count it brought.
    SaveableComponent::Awake();
    countAtAwake = count;
  }
  int count = 0;
  // Stays -1 if Awake never ran, which tells that apart from a loaded count of 0.
  int countAtAwake = -1;
};

class SaveServiceTests : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return folder.Path() / SaveService::FileName; }

  // A runtime whose data folder is the test's, with the Sudoku scene and an empty one.
  std::unique_ptr<engine::Runtime> Start() {
    auto runtime = std::make_unique<engine::Runtime>();
    // Must be set before the scene loads, because its components read the save file from this
    // folder as they wake.
    runtime->GetService<engine::PlatformSettings>().dataFolder = folder.Path();
    runtime->Scenes().Register("Test/Sudoku", [](engine::Scene&) {
      auto* root = engine::GameObject::Create("SudokuManagers");
      root->AddComponent<SaveSystemHook>();
      root->AddComponent<Tally>();
    });
    runtime->Scenes().Register("Test/Elsewhere", [](engine::Scene&) { engine::GameObject::Create("Nothing"); });
    engine::SceneManager::LoadScene("Test/Sudoku");
    runtime->Step();
    return runtime;
  }

  // Reads the file through a separate SaveFile, so it sees what reached the disk and not what the
  // service holds in memory. Returns -1 when there is no tally record.
  int SavedCount() const {
    const auto record = SaveFile(File()).Read().records;
    return record.count("tally") ? record.at("tally").at("count").get<int>() : -1;
  }

  testing::TempFolder folder;
};

TEST_F(SaveServiceTests, SavesOnPauseQuitAndLeavingTheScene) {
  {
    // The runtime lives only in this inner scope, so its end, and the write that comes with it,
    // happens before the count of 4 is checked.
    auto runtime = Start();
    auto* tally = engine::Object::FindObjectOfType<Tally>();
    ASSERT_NE(tally, nullptr);
    tally->count = 1;
    runtime->SetPaused(true);
    EXPECT_EQ(SavedCount(), 1);
    runtime->SetPaused(false);

    tally->count = 2;
    engine::SceneManager::LoadScene("Test/Elsewhere");
    runtime->Step();
    EXPECT_EQ(SavedCount(), 2);

    engine::SceneManager::LoadScene("Test/Sudoku");
    runtime->Step();
    // Looked up again because the earlier pointer belonged to the scene that was left.
    tally = engine::Object::FindObjectOfType<Tally>();
    EXPECT_EQ(tally->countAtAwake, 2);
    tally->count = 3;
    runtime->BeginQuit();
    EXPECT_EQ(SavedCount(), 3);
    tally->count = 4;  // changed after the quit save: written when the runtime ends
  }
  EXPECT_EQ(SavedCount(), 4);

  auto again = Start();
  EXPECT_EQ(engine::Object::FindObjectOfType<Tally>()->countAtAwake, 4);
}

TEST_F(SaveServiceTests, GameStartsOnADamagedFileAndKeepsTheDamagedPart) {
  // The first line is a whole record and the second breaks off in the middle. The temporary stream
  // closes at the end of this statement, before the runtime reads the file.
  std::ofstream(File(), std::ios::binary) << "{\"id\":\"tally\",\"data\":{\"count\":5}}\n{\"id\":\"other\",\"da";
  auto runtime = Start();
  auto* tally = engine::Object::FindObjectOfType<Tally>();
  ASSERT_NE(tally, nullptr);
  EXPECT_EQ(tally->countAtAwake, 5);
  std::ifstream side(File().string() + ".rejected");
  // The extra parentheses keep this from being parsed as a function declaration.
  std::string kept((std::istreambuf_iterator<char>(side)), std::istreambuf_iterator<char>());
  EXPECT_NE(kept.find("\"other\""), std::string::npos);
}

TEST_F(SaveServiceTests, PathCanBeSetOnlyBeforeFirstUse) {
  engine::Runtime runtime;
  auto& service = runtime.GetService<SaveService>();
  service.SetPath(folder.Path() / "other.jsonl");
  // Calling System is the first use and fixes the path, so the SetPath after it throws.
  EXPECT_EQ(service.System().File().Path(), folder.Path() / "other.jsonl");
  EXPECT_THROW(service.SetPath(File()), engine::InvalidOperationError);
}

TEST_F(SaveServiceTests, SwitchersShowOnlyTheCurrentScreenAndTheOpenPopups) {
  engine::Runtime runtime;
  auto* main = engine::GameObject::Create("Main");
  auto* game = engine::GameObject::Create("Game");
  auto* complete = engine::GameObject::Create("CompletePopup");
  auto* managers = engine::GameObject::Create("Managers");
  managers->SetActive(false);  // so that Awake runs after the lists are set
  auto* screens = managers->AddComponent<ScreenSwitcher>();
  screens->_screens = {{"main", main}, {"game", game}};
  auto* popups = managers->AddComponent<PopupSwitcher>();
  popups->_popups = {{"puzzle_complete", complete}};
  managers->SetActive(true);

  // No Show call has been made yet: waking the switchers is enough to leave main visible and hide
  // the other screen and the popup.
  EXPECT_TRUE(main->ActiveSelf());
  EXPECT_FALSE(game->ActiveSelf());
  EXPECT_FALSE(complete->ActiveSelf());
  screens->Manager().Show("game");
  EXPECT_FALSE(main->ActiveSelf());
  EXPECT_TRUE(game->ActiveSelf());
  popups->Manager().Show("puzzle_complete");
  EXPECT_TRUE(complete->ActiveSelf());
  popups->Manager().Hide("puzzle_complete", false);
  EXPECT_FALSE(complete->ActiveSelf());
  screens->Manager().Back();
  EXPECT_TRUE(main->ActiveSelf());
  EXPECT_FALSE(game->ActiveSelf());
}

}  // namespace
}  // namespace sudokupuzzle
