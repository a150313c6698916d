// Visits to the other world, played headless through the same driver as the automation
// scripts: from the title through the boss gate into the arena, a fight lost and a fight won.
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Text.h"
#include "Larkmoor/Common/DamageSystem.h"
#include "Larkmoor/Common/PendingGameLog.h"
#include "Larkmoor/InGame/Character/CharacterStateMachine.h"
#include "Larkmoor/Otherworld/CharacterDamageSystem.h"
#include "Larkmoor/Otherworld/Enemy.h"
#include "Larkmoor/Otherworld/OtherworldScene.h"
#include "Larkmoor/Scenes/LarkmoorScenes.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "Packages/Ads/MobileAds.h"
#include "tests/Support/KeySteering.h"
#include "tests/Support/TempFolder.h"

namespace larkmoor {
namespace {

using engine::Key;
using engine::Vector3;

struct OtherworldFixture : ::testing::Test {
  testsupport::TempFolder folder;
  engine::Runtime runtime;
  engine::SceneDriver driver{runtime};
  // WASD drive the movement stick.
  testsupport::KeySteering keys;

  void SetUp() override {
    runtime.GetService<engine::PlatformSettings>().dataFolder = folder.Path();
    RegisterLarkmoor(runtime);
  }

  void StepUntilScene(const std::string& path) {
    for (int i = 0; i < 300 && runtime.ActiveScene().Path() != path; ++i) driver.StepFrames(1);
    ASSERT_EQ(runtime.ActiveScene().Path(), path);
  }

  /// Through the title's first start into the arena directly.
  void EnterArena() {
    SaveDataManager::Instance();
    runtime.LoadScene(TitleScenePath);
    driver.StepFrames(2);
    runtime.LoadScene(OtherworldScenePath);
    driver.StepFrames(3);
    ASSERT_EQ(runtime.ActiveScene().Path(), OtherworldScenePath);
  }

  std::string Text(const std::string& path) { return driver.Find(path).GetComponent<engine::Text>()->GetText(); }
  CharacterDamageSystem& Player() { return *driver.Find("Player").GetComponent<CharacterDamageSystem>(); }
  Enemy* Dragon() { return runtime.FindObjectOfType<Enemy>(); }
};

TEST_F(OtherworldFixture, AWholeVisitFromTheTownThroughTheGateToGameOverAndTheTitle) {
  SaveDataManager::Instance();
  runtime.LoadScene(TitleScenePath);
  driver.StepFrames(2);
  driver.Click("StartButton");
  StepUntilScene(InGameScenePath);
  driver.StepSeconds(ads::MobileAds::Current().Settings().closeButtonSeconds);
  driver.Click("AdCloseButton");
  driver.StepFrames(3);

  // The gate asks; no closes the window, and it asks again when the player comes back.
  EXPECT_FALSE(driver.Exists("BossEnter"));
  driver.WalkTo("BossGate");
  driver.StepFrames(2);
  ASSERT_TRUE(driver.Exists("BossEnter"));
  driver.Click("NoButton");
  EXPECT_FALSE(driver.Exists("BossEnter"));
  driver.Stick(-1.0f, 0.0f, 1.0);
  driver.WalkTo("BossGate");
  driver.StepFrames(2);
  driver.Click("YesButton");
  StepUntilScene(OtherworldScenePath);
  driver.StepFrames(3);

  EXPECT_EQ(Text("Canvas/HP/HPText"), "6");
  EXPECT_EQ(Text("Canvas/EnemyHUD/Name/Text"), "Dragon");
  EXPECT_EQ(Text("Canvas/EnemyHUD/Hp/Text"), "20");
  EXPECT_FALSE(driver.Exists("Canvas/GameOver"));

  // Up to the dragon, then standing still in front of it: bitten, at most once per 5 s.
  Enemy* dragon = Dragon();
  ASSERT_NE(dragon, nullptr);
  for (int i = 0; i < 150; ++i) {
    const Vector3 to = dragon->GetTransform().Position() - driver.Find("Player").GetTransform().Position();
    if (glm::length(Vector3(to.x, 0, to.z)) < 3.6f) break;
    keys.Steer(to);
    driver.StepFrames(1);
  }
  keys.Hold(0, 0);
  std::vector<std::uint64_t> hits;
  int hp = Player().GetHp();
  for (int frame = 0; frame < 90 * 30 && hp > 0; ++frame) {
    driver.StepFrames(1);
    if (Player().GetHp() == hp) continue;
    hp = Player().GetHp();
    hits.push_back(runtime.FrameCount());
    EXPECT_EQ(driver.Exists("Canvas/GameOver"), hp <= 0) << "the panel shows on the frame hp runs out, not before";
    if (hp > 0) {
      EXPECT_EQ(Text("Canvas/HP/HPText"), std::to_string(hp));
    }
  }
  ASSERT_EQ(hp, 0);
  ASSERT_EQ(hits.size(), 6u);
  for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_GE(hits[i] - hits[i - 1], 150u) << "five seconds apart at least";
  EXPECT_TRUE(runtime.FindObjectOfType<OtherworldScene>()->IsGameOver());

  // Play goes on under the panel; its title button leaves.
  driver.StepSeconds(2.0);
  EXPECT_TRUE(driver.Exists("Canvas/GameOver"));
  driver.Click("TitleButton");
  StepUntilScene(TitleScenePath);
}

TEST_F(OtherworldFixture, APlayerWhoDodgesTheBitesDefeatsTheDragon) {
  engine::Random::InitState(19);
  EnterArena();
  const int money = SaveDataManager::Instance()->GetMoney();
  engine::Ref<Enemy> dragon(Dragon());
  ASSERT_TRUE(dragon);
  auto* machine = runtime.ActiveScene().GetResolver()->TryResolve<CharacterStateMachine>();
  engine::Transform& body = driver.Find("Player").GetTransform();

  // A player who keeps moving: up to the dragon's side, punches, and sideways out of the bite's
  // way whenever it rears up with the player in front of it.
  int punches = 0;
  int frame = 0;
  for (; frame < 120 * 30 && dragon; ++frame) {
    const Vector3 at = dragon->GetTransform().Position();
    const Vector3 facing = dragon->GetTransform().Forward();
    const Vector3 right(facing.z, 0, -facing.x);
    const Vector3 me = body.Position();
    const Vector3 toDragon(at.x - me.x, 0, at.z - me.z);
    // Where the player stands in the dragon's own axes, and whether a fist reaches its side.
    const float across = glm::dot(me - at, right);
    const float along = glm::dot(me - at, facing);
    // A step from its body (the belly box, or the neck's foot in front).
    const bool atSide =
        (std::abs(across) < 1.5f && std::abs(along) < 2.1f) || (std::abs(across) < 1.0f && along > 0 && along < 3.1f);
    const float side = across >= 0 ? 1.0f : -1.0f;
    const bool inBite = along > -0.5f && along < 5.4f && std::abs(across) < 2.4f;
    if (dragon->GetState() == Enemy::EnemyState::Attack && inBite && (along > 1.8f || std::abs(across) > 1.2f)) {
      // Out of the bite's way, sideways.
      keys.Steer(right * side);
    } else if (machine->GetCurrentState() == CharacterState::Attack) {
      keys.Hold(0, 0);
    } else if (!atSide) {
      // To its side: aim beside it, not at its head.
      keys.Steer(at + right * side * 1.3f - me);
    } else if (frame % 2 == 0) {
      keys.Steer(toDragon);  // face it
    } else {
      keys.Hold(0, 0);
      engine::Input::SimulateKeyDown(Key::Space);
      driver.StepFrames(1);
      engine::Input::SimulateKeyUp(Key::Space);
      ++punches;
      continue;
    }
    driver.StepFrames(1);
  }
  keys.Hold(0, 0);
  ASSERT_FALSE(dragon) << "the dragon still stands after " << frame / 30 << " s and " << punches << " punches";
  EXPECT_GT(Player().GetHp(), 0) << "dodging works";
  EXPECT_FALSE(driver.Exists("Canvas/GameOver"));

  // Its body is gone; its model lies down, sinks and goes; then the victory panel.
  ASSERT_TRUE(driver.Exists("DragonModel"));
  EXPECT_FALSE(driver.Exists("Canvas/Victory"));
  driver.StepFrames(1);
  EXPECT_EQ(SaveDataManager::Instance()->GetMoney(), money + 200) << "the defeat quest paid at once";
  driver.StepSeconds(OtherworldScene::VictoryDelay);
  EXPECT_TRUE(driver.Exists("Canvas/Victory"));
  EXPECT_EQ(Text("Canvas/Victory/Card/Message/Text"), "Mission cleared: Defeat the dragon\n+200 coins");
  EXPECT_TRUE(runtime.FindObjectOfType<OtherworldScene>()->IsWon());
  driver.StepSeconds(4.0);
  EXPECT_FALSE(driver.Exists("DragonModel"));
  ASSERT_EQ(PendingGameLog::Instance()->Lines(), (std::vector<std::string>{"Mission:12:QuestDragonをクリアしました"}))
      << "the quest's line waits for the town's game log";
  driver.Click("TownButton");
  StepUntilScene(InGameScenePath);
  driver.StepFrames(1);
  // The town's log shows it once (with the quest's name as it reads), and it waits no more.
  EXPECT_TRUE(PendingGameLog::Instance()->Lines().empty());
  int shown = 0;
  for (engine::Transform* line : driver.Find("Canvas/GameLog/List/Content").GetTransform().Children()) {
    shown += line->Find("Text")->GetGameObject().GetComponent<engine::Text>()->GetText() ==
             "Mission:12:Defeat the dragonをクリアしました";
  }
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace larkmoor
