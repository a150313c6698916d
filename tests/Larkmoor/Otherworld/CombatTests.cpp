// The fight's rules with real bodies and trigger volumes: hits come from the damage queues when
// bodies touch, the weapon lands one queued punch per physics step while it stays inside, the
// player is hurt at most once per five seconds, and the overhead bar counts down.
#include <gtest/gtest.h>

#include <climits>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiBuilder.h"
#include "Larkmoor/Common/DamageSystem.h"
#include "Larkmoor/Common/Hud/NPCHUDPresenter.h"
#include "Larkmoor/Common/Hud/NPCHUDView.h"
#include "Larkmoor/Otherworld/CharacterDamageSystem.h"
#include "Larkmoor/Otherworld/Enemy.h"
#include "Packages/Injection/SceneContext.h"

namespace larkmoor {
namespace {

/// A floor, the dragon's body (a solid box at z = 5), the player's body at the origin with a
/// weapon trigger on a stick in front of it, and a puddle: a trigger volume of no one's.
struct ArenaFixture : ::testing::Test {
  engine::Runtime runtime;
  DamageSystem damageSystem;
  Enemy* enemy = nullptr;
  CharacterDamageSystem* player = nullptr;
  engine::GameObject* weapon = nullptr;
  engine::GameObject* puddle = nullptr;

  void SetUp() override {
    runtime.GetService<engine::ResourceRegistry>().RegisterPrefab(NPCHUDPresenter::Path, NPCHUDPresenter::Build);
    runtime.Scenes().Register("Test/Arena", [this](engine::Scene& scene) { BuildArena(scene); });
    runtime.LoadScene("Test/Arena");
    runtime.StepFrames(2);
  }

  void BuildArena(engine::Scene& scene) {
    engine::UiBuilder::CreateCanvas("Canvas");
    auto* floor = engine::GameObject::Create("Floor");
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});

    auto* dragon = engine::GameObject::Create("Dragon");
    dragon->GetTransform().SetPosition({0, 0, 5});
    dragon->AddComponent<engine::Rigidbody>();
    dragon->AddComponent<engine::BoxCollider>(engine::Vector3{2, 2, 2}, engine::Vector3{0, 1, 0});
    enemy = dragon->AddComponent<Enemy>();

    auto* body = engine::GameObject::Create("Player");
    body->SetTag("Player");
    auto* controller = body->AddComponent<engine::CharacterController>();
    controller->SetHeight(1.6f);
    controller->SetRadius(0.35f);
    controller->SetCenter({0, 0.8f, 0});
    player = body->AddComponent<CharacterDamageSystem>();
    weapon = engine::GameObject::Create("WeaponKnuckle", &body->GetTransform());
    weapon->SetTag("Attack");
    weapon->GetTransform().SetLocalPosition({0, 1, 0.6f});
    weapon->AddComponent<engine::BoxCollider>(engine::Vector3{0.2f, 0.2f, 0.2f}, engine::Vector3{0.0f}, true);
    weapon->AddComponent<engine::Rigidbody>();

    puddle = engine::GameObject::Create("Puddle");
    puddle->AddComponent<engine::BoxCollider>(engine::Vector3{1.5f, 0.4f, 1.5f}, engine::Vector3{0.0f}, true);
    puddle->SetActive(false);
    inject::InstallScene(scene, {[this](inject::Container& c) { c.Bind<DamageSystem>().FromInstance(damageSystem); }});
  }

  std::string BarNumber() const { return enemy->Hud()->_view->HpText()->GetText(); }
  /// Puts the weapon inside the dragon's body (or back out) without moving the player.
  void Reach(bool inside) {
    weapon->GetTransform().SetPosition(inside ? engine::Vector3{0, 1, 4.5f} : engine::Vector3{0, 1, 0.6f});
  }
};

TEST_F(ArenaFixture, QueuedPunchesLandOnePerPhysicsStepWhileTheWeaponStaysInside) {
  ASSERT_NE(enemy->Hud(), nullptr) << "the bar is made on the dragon's first frame";
  EXPECT_EQ(enemy->GetCharacterStatus().Name(), "Dragon");
  EXPECT_EQ(enemy->GetCharacterStatus().Hp(), INT_MAX);
  EXPECT_EQ(enemy->GetCharacterStatus().Level(), 99);
  EXPECT_EQ(BarNumber(), "2147483647");

  for (int i = 0; i < 3; ++i) damageSystem.DamageToEnemy();  // three punches in the air
  runtime.StepFrames(2);
  EXPECT_EQ(damageSystem.PendingToEnemy(), 3u) << "a punch that touches nothing stays queued";

  Reach(true);
  for (int step = 1; step <= 5; ++step) {
    runtime.Step();
    const int landed = std::min(step, 3);
    EXPECT_EQ(enemy->GetCharacterStatus().Hp(), INT_MAX - landed) << "step " << step;
    EXPECT_EQ(BarNumber(), std::to_string(INT_MAX - landed));
  }
  EXPECT_EQ(damageSystem.PendingToEnemy(), 0u);
  auto* bar = enemy->Hud()->_view->_HPSlider.Get();
  EXPECT_NEAR(bar->Value(), 1.0f, 1e-6f) << "three points of 2147483647 do not show";
  EXPECT_EQ(enemy->GetState(), Enemy::EnemyState::Idle) << "each hit passes through Damage back to Idle";

  damageSystem.DamageToEnemy();
  runtime.Step();
  EXPECT_EQ(enemy->GetCharacterStatus().Hp(), INT_MAX - 4) << "still inside, a new punch lands at once";
}

TEST_F(ArenaFixture, OnlyTheWeaponTakesAPunchFromTheQueue) {
  damageSystem.DamageToEnemy();
  weapon->SetTag("Untagged");
  Reach(true);
  runtime.StepFrames(3);
  EXPECT_EQ(damageSystem.PendingToEnemy(), 1u);
  EXPECT_EQ(enemy->GetCharacterStatus().Hp(), INT_MAX);
}

TEST_F(ArenaFixture, ARequestMetWhileInvincibleIsLostAndAnyTriggerTakesOne) {
  damageSystem.DamageToPlayer();
  damageSystem.DamageToPlayer();
  puddle->SetActive(true);  // not the dragon's: any trigger volume will do
  runtime.Step();
  EXPECT_EQ(player->GetHp(), 5);
  EXPECT_EQ(damageSystem.PendingToPlayer(), 1u);
  EXPECT_NEAR(player->InvincibleTimer(), 5.0f - 1.0f / 30.0f, 1e-4f);

  runtime.StepFrames(3);
  EXPECT_EQ(damageSystem.PendingToPlayer(), 1u) << "staying inside is no new touch";
  puddle->SetActive(false);
  runtime.StepSeconds(1.0);
  puddle->SetActive(true);
  runtime.Step();
  EXPECT_EQ(damageSystem.PendingToPlayer(), 0u) << "the touch used the request up";
  EXPECT_EQ(player->GetHp(), 5) << "but it hurt nobody";
  runtime.Step();
  EXPECT_EQ(player->GetHp(), 5) << "an empty queue hurts nobody either";
}

TEST_F(ArenaFixture, AtMostOnePointEveryFiveSeconds) {
  // Waits `frames` frames since the last touch, then the player steps into the puddle with a
  // request queued.
  auto touchAfter = [&](int frames) {
    runtime.StepFrames(frames - 1);
    damageSystem.DamageToPlayer();
    puddle->SetActive(true);
    runtime.Step();
    puddle->SetActive(false);
  };
  touchAfter(1);
  ASSERT_EQ(player->GetHp(), 5);
  touchAfter(149);
  EXPECT_EQ(player->GetHp(), 5) << "a frame short of five seconds: the request is lost";
  touchAfter(1);
  EXPECT_EQ(player->GetHp(), 4) << "five seconds after the first hit";
  for (int expected = 3; expected >= 0; --expected) {
    touchAfter(150);
    EXPECT_EQ(player->GetHp(), expected);
  }
  touchAfter(150);
  EXPECT_EQ(player->GetHp(), -1) << "hit points are never clamped";
}

}  // namespace
}  // namespace larkmoor
