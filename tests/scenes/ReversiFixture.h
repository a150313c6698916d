#pragma once
// A Reversi run for the scene tests: its own data folder, the Reversi scenes, a stand-in town, and
// the steps a player takes (pressing squares, waiting for the computer) through the scene driver.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Render/TextureLoader.h"
#include "Engine/Resources/Resources.h"
#include "FennickFramework/Sound/SoundManager.h"
#include "Packages/Ads/MobileAds.h"
#include "Reversi/Game/ReversiGameSettings.h"
#include "Reversi/Match/ReversiGameManager.h"
#include "Reversi/Match/ReversiPresenter.h"
#include "Reversi/Scenes/ReversiScenes.h"
#include "tests/Support/TempFolder.h"

namespace reversi::testing {

inline std::string SquareName(int x, int z) {
  return "Square_" + std::to_string(x) + "_" + std::to_string(z);
}

struct ReversiRun : ::testing::Test {
  static constexpr const char* TownPath = "Larkmoor/Scenes/InGame";

  void SetUp() override {
    runtime = std::make_unique<engine::Runtime>();
    runtime->GetService<engine::PlatformSettings>().dataFolder = folder.Path();
    engine::RegisterTextureLoader(engine::Resources::Registry());
    RegisterReversiScenes(*runtime);
    runtime->Scenes().Register(TownPath, [](engine::Scene&) { engine::GameObject::Create("Town"); });
    driver = std::make_unique<engine::SceneDriver>(*runtime);
  }

  void Open(const std::string& path) {
    runtime->LoadScene(path);
    driver->StepFrames(2);
  }

  ReversiGameManager& Manager() { return *ReversiGameManager::Instance(); }
  const Board& Position() { return Manager().GetBoard(); }
  ReversiPresenter& Presenter() { return *runtime->FindObjectOfType<ReversiPresenter>(); }
  ReversiGameSettings& Settings() { return *ReversiGameSettings::Instance(); }
  fennick::SoundManager& Sound() { return *fennick::SoundManager::Instance(); }
  ads::AdsSettings& Ads() { return ads::MobileAds::Current().Settings(); }
  std::string Scene() { return runtime->ActiveScene().Path(); }

  /// A person touches the square.
  void Touch(int x, int z) { driver->Click(SquareName(x, z)); }
  /// Steps frames until the computer's turn is over, and one more so the screen shows it; returns
  /// the frames until its move or pass. The wait is bounded by the clock, in case the search never
  /// ends.
  int WaitForComputer() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int frames = 0;
    while (Manager().IsAITurn() && !Position().IsEnd() && std::chrono::steady_clock::now() < giveUp) {
      driver->StepFrames(1);
      ++frames;
    }
    driver->StepFrames(1);
    return frames;
  }
  /// Steps frames until `done` holds (for work on a worker thread); false when the clock ran out.
  bool StepUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      driver->StepFrames(1);
    }
    return true;
  }
  /// Closes the advertisement on screen as a player does, once its close button shows.
  void CloseAdvertisement() {
    driver->WaitUntil("AdCloseButton", 5);
    driver->StepSeconds(Ads().closeButtonSeconds);
    driver->Click("AdCloseButton");
    driver->StepFrames(2);
  }

  /// The "state" the dump gives the object at `path` (or of that unique name).
  nlohmann::json DumpedState(const std::string& nameOrPath) {
    const nlohmann::json dump = nlohmann::json::parse(driver->Dump());
    for (const auto& object : dump["objects"]) {
      if (object["path"] == nameOrPath || object["name"] == nameOrPath) return object.value("state", nlohmann::json());
    }
    return nullptr;
  }

  testsupport::TempFolder folder;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::SceneDriver> driver;
};

}  // namespace reversi::testing
