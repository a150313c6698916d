// A newcomer's first minutes, played headless through the same driver as the automation
// scripts: boot, title, into the town, walk, run and punch, and back to the title.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/UI/Text.h"
#include "Larkmoor/Common/DamageSystem.h"
#include "Larkmoor/Common/GameData.h"
#include "Larkmoor/Common/PlayerData/PlayerData.h"
#include "Larkmoor/InGame/Character/CharacterEquipment.h"
#include "Larkmoor/InGame/Character/CharacterInitializer.h"
#include "Larkmoor/InGame/Character/CharacterStateMachine.h"
#include "Larkmoor/Scenes/LarkmoorScenes.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "Larkmoor/Title/TitleScenePresenter.h"
#include "Packages/Ads/MobileAds.h"
#include "tests/Support/TempFolder.h"

namespace larkmoor {
namespace {

struct NewcomerFixture : ::testing::Test {
  testsupport::TempFolder folder;
  engine::Runtime runtime;
  engine::SceneDriver driver{runtime};

  void SetUp() override {
    runtime.GetService<engine::PlatformSettings>().dataFolder = folder.Path();
    RegisterLarkmoor(runtime);
  }

  /// Steps until `path` is the active scene (at most ten seconds of frames).
  void StepUntilScene(const std::string& path) {
    for (int i = 0; i < 300 && runtime.ActiveScene().Path() != path; ++i) driver.StepFrames(1);
    ASSERT_EQ(runtime.ActiveScene().Path(), path);
  }

  std::string HeaderText(const std::string& path) {
    auto* text = driver.Find(path).GetComponent<engine::Text>();
    return text ? text->GetText() : "";
  }
};

TEST_F(NewcomerFixture, BootTitleTownAndBack) {
  runtime.LoadScene(BootScenePath);
  driver.StepFrames(1);
  driver.ExpectScene(BootScenePath);
  StepUntilScene(TitleScenePath);

  // The title wrote the first-start records before anything was read.
  SaveDataManager* save = SaveDataManager::Instance();
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->Load<int>("SaveDataVersion"), 1);
  EXPECT_EQ(save->GetMoney(), 400);
  auto selection = save->Load<PlayerData>("PlayerData");
  EXPECT_EQ(selection.CharacterId, 1);
  driver.StepFrames(2);
  EXPECT_EQ(HeaderText("Canvas/Header/Money/MoneyText"), "400");
  EXPECT_EQ(HeaderText("Canvas/Header/Name/NameText"), "School");
  EXPECT_TRUE(driver.Exists("Character/CharacterRoot")) << "the preview character is built";

  // A second press while the town loads: the loading display covers the button, and the
  // presenter ignores a press that gets through anyway. One interstitial, one load.
  auto* presenter = runtime.FindObjectOfType<TitleScenePresenter>();
  driver.Click("StartButton");
  EXPECT_EQ(presenter->GetState(), TitleScenePresenter::State::LoadingInGameScene);
  EXPECT_THROW(driver.Click("Canvas/StartButton"), engine::AutomationError);
  presenter->StartGame().Forget(presenter);
  StepUntilScene(InGameScenePath);
  EXPECT_EQ(ads::MobileAds::Current().Stats().interstitialsShown, 1);
  // The advertisement stays over the town until the player closes it.
  EXPECT_THROW(driver.Click("TitleButton"), engine::AutomationError);
  driver.StepSeconds(ads::MobileAds::Current().Settings().closeButtonSeconds);
  driver.Click("AdCloseButton");

  // In the town: the body is dressed and holds its weapon once loading has finished.
  engine::GameObject& player = driver.Find("Player");
  EXPECT_EQ(player.Tag(), "Player");
  driver.StepFrames(3);
  auto* initializer = player.GetComponent<CharacterInitializer>();
  ASSERT_NE(initializer, nullptr);
  EXPECT_EQ(initializer->GetLoadState(), CharacterInitializer::LoadState::Done);
  engine::GameObject* weapon = player.GetComponent<CharacterEquipment>()->Weapon();
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->Tag(), "Attack");
  EXPECT_EQ(weapon->GetTransform().Parent()->Name(), "LeftHanditem_Null");

  auto* machine = runtime.ActiveScene().GetResolver()->TryResolve<CharacterStateMachine>();
  ASSERT_NE(machine, nullptr);
  std::set<CharacterState> seen;
  driver.SetBeforeFrame([&] { seen.insert(machine->GetCurrentState()); });

  engine::Vector3 before = player.GetTransform().Position();
  driver.Stick(0.0f, 0.3f, 1.0);  // a gentle push walks
  driver.StepFrames(2);
  EXPECT_TRUE(seen.count(CharacterState::Walk));
  EXPECT_FALSE(seen.count(CharacterState::Run));
  driver.Stick(0.0f, 1.0f, 1.0);  // all the way runs
  driver.StepFrames(2);
  EXPECT_TRUE(seen.count(CharacterState::Run));
  EXPECT_EQ(machine->GetCurrentState(), CharacterState::Idle) << "a released stick idles";
  engine::Vector3 after = player.GetTransform().Position();
  EXPECT_GT(glm::length(after - before), 2.0f) << "the player went somewhere";
  EXPECT_NEAR(after.y, before.y, 0.3f) << "and stayed on the ground";

  auto* damage = runtime.ActiveScene().GetResolver()->TryResolve<DamageSystem>();
  driver.Click("AttackButton");
  EXPECT_EQ(machine->GetCurrentState(), CharacterState::Attack);
  EXPECT_EQ(damage->PendingToEnemy(), 1u);
  driver.StepSeconds(2.0);
  EXPECT_EQ(machine->GetCurrentState(), CharacterState::Idle) << "the punch ends by itself";
  driver.SetBeforeFrame(nullptr);

  // Back to the title; the data is read again by the new scene's own repositories.
  driver.Click("TitleButton");
  StepUntilScene(TitleScenePath);
  driver.StepFrames(2);
  EXPECT_EQ(HeaderText("Canvas/Header/Money/MoneyText"), "400");
  EXPECT_EQ(GameData::Instance()->GameState(), GameSceneState::School);
}

TEST_F(NewcomerFixture, ReturningFromAMiniGamePutsThePlayerWhereTheGateWasTaken) {
  SaveDataManager::Instance();
  runtime.LoadScene(TitleScenePath);
  driver.StepFrames(2);
  GameData::Instance()->SetGameState(GameSceneState::MiniGame);
  GameData::Instance()->SetLastPosition({12.5f, 0.0f, -7.25f});
  runtime.LoadScene(InGameScenePath);
  driver.StepFrames(3);
  engine::Vector3 position = driver.Find("Player").GetTransform().Position();
  EXPECT_NEAR(position.x, 12.5f, 0.05f);
  EXPECT_NEAR(position.z, -7.25f, 0.05f);
  EXPECT_EQ(GameData::Instance()->GameState(), GameSceneState::School);
}

}  // namespace
}  // namespace larkmoor
