// A save file that cannot be opened: the title says so, the start button stays off, and the
// file is still there byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Larkmoor/Scenes/LarkmoorScenes.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "tests/Support/TempFolder.h"

namespace larkmoor {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BrokenSave, TitleExplainsAndTouchesNothing) {
  testsupport::TempFolder folder;
  auto file = folder / std::string(SaveDataManager::SaveFileName);
  std::string garbage;
  for (int i = 0; i < 5000; ++i) garbage += static_cast<char>((i * 7919 + 13) % 251);
  std::ofstream(file, std::ios::binary) << garbage;
  {
    engine::Runtime runtime;
    runtime.GetService<engine::PlatformSettings>().dataFolder = folder.Path();
    RegisterLarkmoor(runtime);
    engine::SceneDriver driver(runtime);
    engine::LogCapture log;
    runtime.LoadScene(TitleScenePath);
    driver.StepFrames(5);
    EXPECT_TRUE(driver.Exists("Canvas/SaveErrorPanel"));
    EXPECT_FALSE(driver.Find("StartButton").GetComponent<engine::Button>()->Interactable());
    // The driver will not press a disabled control; a finger that presses there anyway starts nothing.
    EXPECT_THROW(driver.Click("StartButton"), engine::AutomationError);
    driver.ClickAt(driver.Find("StartButton").GetComponent<engine::RectTransform>()->GetScreenRect().Center());
    EXPECT_TRUE(log.ContainsText(file.string()));
    driver.StepSeconds(2);
    EXPECT_EQ(runtime.ActiveScene().Path(), TitleScenePath);
  }
  EXPECT_EQ(ReadAll(file), garbage);
}

TEST(BrokenSave, AHealthySaveShowsNoPanel) {
  testsupport::TempFolder folder;
  engine::Runtime runtime;
  runtime.GetService<engine::PlatformSettings>().dataFolder = folder.Path();
  RegisterLarkmoor(runtime);
  engine::SceneDriver driver(runtime);
  runtime.LoadScene(TitleScenePath);
  driver.StepFrames(3);
  EXPECT_FALSE(driver.Exists("Canvas/SaveErrorPanel"));
  EXPECT_TRUE(driver.Find("StartButton").GetComponent<engine::Button>()->Interactable());
}

}  // namespace
}  // namespace larkmoor
