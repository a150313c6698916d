// The enemy's state changes and the tree tasks that read and change it.
#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UiBuilder.h"
#include "Larkmoor/Common/DamageSystem.h"
#include "Larkmoor/Common/Hud/NPCHUDPresenter.h"
#include "Larkmoor/Otherworld/EnemyTasks.h"
#include "Larkmoor/Otherworld/SingletonContainer.h"
#include "Packages/BehaviorTree/NodeFields.h"
#include "Packages/BehaviorTree/TaskRegistry.h"
#include "Packages/BehaviorTree/Tree.h"
#include "Packages/Injection/SceneContext.h"

namespace larkmoor {
namespace {

using bt::TaskStatus;

// Builds a small scene with a canvas, one Enemy of 3 hp and the singleton container, and gives
// tasks a blackboard through which they find both objects. The prefab and the tasks are registered
// before the scene loads, because the enemy's bar and the task nodes are made from those
// registrations.
struct EnemyFixture : ::testing::Test {
  engine::Runtime runtime;
  DamageSystem damageSystem;
  Enemy* enemy = nullptr;
  bt::Blackboard blackboard;
  bt::TaskContext context{blackboard, nullptr, 1.0f / 30.0f};

  void SetUp() override {
    runtime.GetService<engine::ResourceRegistry>().RegisterPrefab(NPCHUDPresenter::Path, NPCHUDPresenter::Build);
    RegisterEnemyTasks(runtime.GetService<bt::TaskRegistry>());
    // The builder runs inside LoadScene, not here, so enemy stays null until then. The canvas is
    // made before the enemy, whose bar is expected to hang under it.
    runtime.Scenes().Register("Test/Enemy", [this](engine::Scene& scene) {
      engine::UiBuilder::CreateCanvas("Canvas");
      enemy = engine::GameObject::Create("Dragon")->AddComponent<Enemy>();
      enemy->startHp = 3;
      engine::GameObject::Create("SingletonContainer")->AddComponent<SingletonContainer>();
      inject::InstallScene(scene,
                           {[this](inject::Container& c) { c.Bind<DamageSystem>().FromInstance(damageSystem); }});
    });
    runtime.LoadScene("Test/Enemy");
    runtime.StepFrames(2);
    // Set after the load because both references need objects that exist. The names must match the
    // "var" entries in the JSON of the tests.
    blackboard.Set("Self", bt::ObjectRef(&enemy->GetGameObject()));
    blackboard.Set("SingletonContainer", bt::ObjectRef(engine::GameObject::Find("SingletonContainer")));
  }

  /// A task of the game's registry from its JSON.
  std::unique_ptr<bt::Task> Node(const std::string& json) {
    return bt::ReadNode(nlohmann::json::parse(json), "Test", "/root", bt::TaskRegistry::Current());
  }
};

TEST_F(EnemyFixture, WithinHPHoldsDownToOnePoint) {
  auto within = Node(R"({"type": "WithinHP", "targetObject": {"var": "Self"}, "hp": 50})");
  // The edge lies between 1 and 0. The case of 3 hp would succeed under a bound of 50 as well as
  // without one, whereas 0 and -2 would wrongly succeed if the rule were just "at most 50".
  const std::pair<int, TaskStatus> cases[] = {
      {3, TaskStatus::Success}, {1, TaskStatus::Success}, {0, TaskStatus::Failure}, {-2, TaskStatus::Failure}};
  for (const auto& [hp, expected] : cases) {
    enemy->GetCharacterStatus().SetHp(hp);
    EXPECT_EQ(within->Tick(context), expected) << "hp " << hp << " (the asset's bound of 50 is not read)";
  }
}

TEST_F(EnemyFixture, AliveAndDeadFollowTheStateTheTreeSets) {
  auto alive = Node(R"({"type": "Alive", "targetObject": {"var": "Self"}})");
  auto dead = Node(R"({"type": "Dead", "targetObject": {"var": "Self"}})");
  auto kill = Node(R"({"type": "SetCharacterState", "targetObject": {"var": "Self"}, "_characterState": "Dead"})");
  EXPECT_EQ(alive->Tick(context), TaskStatus::Success);
  EXPECT_EQ(dead->Tick(context), TaskStatus::Failure);
  // Setting the state succeeds by itself, and the two queries then swap their answers on the next
  // tick: Alive goes from Success to Failure, Dead from Failure to Success.
  EXPECT_EQ(kill->Tick(context), TaskStatus::Success);
  EXPECT_EQ(enemy->GetCharacterStatus().State(), CharacterStatus::CharacterState::Dead);
  EXPECT_EQ(alive->Tick(context), TaskStatus::Failure);
  EXPECT_EQ(dead->Tick(context), TaskStatus::Success);
  EXPECT_EQ(enemy->GetCharacterStatus().Hp(), 3) << "the state alone; hp is the hits' business";
}

TEST_F(EnemyFixture, DragonAttackTaskQueuesARequestForThePlayerEachTick) {
  engine::LogCapture log;
  auto attack = Node(R"({"type": "DragonAttackTask", "_singletonContainer": {"var": "SingletonContainer"}})");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(attack->Tick(context), TaskStatus::Success);
  // Three ticks add three requests, with no merging of equal ones. The task does not wait for a
  // request to be used up before it queues another.
  EXPECT_EQ(damageSystem.PendingToPlayer(), 3u) << "nothing takes them but a touch";
  EXPECT_EQ(log.CountText("DamageToPlayer 1"), 3) << "once per start";
}

TEST_F(EnemyFixture, ATaskWithoutAnEnemyFailsAndSaysSoOnce) {
  // The variable does resolve to a live object, but one that carries no Enemy. That separates this
  // case from a variable that is missing or null.
  blackboard.Set("Nobody", bt::ObjectRef(engine::GameObject::Find("SingletonContainer")));
  engine::LogCapture log;
  auto alive = Node(R"({"type": "Alive", "targetObject": {"var": "Nobody"}})");
  EXPECT_EQ(alive->Tick(context), TaskStatus::Failure);
  EXPECT_EQ(alive->Tick(context), TaskStatus::Failure);
  // Both ticks fail, yet only the first one logs, so a tree that ticks the task every frame does
  // not flood the log.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.ContainsText("Alive: \"Nobody\" names no body with an Enemy"));
}

// With startHp at 3 the first two hits leave 2 and then 1, and each returns the enemy to Idle. The
// third takes the last point and leads to Dead. A fourth hit before the frame ends is still
// announced as Damage but causes no second Dead.
TEST_F(EnemyFixture, DamageAtTheLastPointRemovesTheBodyAndHidesItsBar) {
  std::vector<Enemy::EnemyState> seen;
  enemy->StateChanged().Add([&](Enemy::EnemyState state) { seen.push_back(state); });
  NPCHUDPresenter* hud = enemy->Hud();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->GetTransform().Parent()->Name(), "Canvas");
  // The Ref turns false once the object is destroyed, which the raw enemy pointer cannot show.
  // After the next Step that pointer must not be used.
  engine::Ref<engine::GameObject> body(&enemy->GetGameObject());

  enemy->ChangeState(Enemy::EnemyState::Damage);
  enemy->ChangeState(Enemy::EnemyState::Damage);
  EXPECT_EQ(seen, (std::vector{Enemy::EnemyState::Damage, Enemy::EnemyState::Idle, Enemy::EnemyState::Damage,
                               Enemy::EnemyState::Idle}));
  seen.clear();
  enemy->ChangeState(Enemy::EnemyState::Damage);
  enemy->ChangeState(Enemy::EnemyState::Damage);  // a second hit in the same step
  EXPECT_EQ(seen, (std::vector{Enemy::EnemyState::Damage, Enemy::EnemyState::Dead, Enemy::EnemyState::Damage}))
      << "the body falls once";
  EXPECT_TRUE(body) << "removed at the end of the frame";
  runtime.Step();
  EXPECT_FALSE(body);
  runtime.Step();
  ASSERT_TRUE(engine::GameObject::Find("EnemyHUD")) << "only the body goes";
  // The bar is a separate object under the canvas, so it outlives the body. Its graphics have to
  // be switched off one by one, since the object itself is still found.
  for (auto* graphic : engine::GameObject::Find("EnemyHUD")->GetComponentsInChildren<engine::Graphic>()) {
    EXPECT_FALSE(graphic->Enabled()) << "the bar of a body that is gone does not float there";
  }
}

TEST_F(EnemyFixture, AStateOutsideTheFourIsAnError) {
  // 4 is the first value past the four states. The cast is needed to get such a value into the
  // enum at all.
  EXPECT_THROW(enemy->ChangeState(static_cast<Enemy::EnemyState>(4)), std::out_of_range);
  engine::LogCapture log;
  // A null target is reported in the log and does not throw, unlike the bad state above.
  enemy->Hud()->SetTarget(nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "<Color=Red><a>Missing</a></Color> PlayMakerManager target for PlayerUI.SetTarget."));
}

}  // namespace
}  // namespace larkmoor
