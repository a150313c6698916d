/*
 * Checks which trigger messages a physics step delivers and in what order, by having ContactLog
 * components write into one shared journal that is then compared with the expected text. The
 * fixture puts a trigger box at z = 10 and a player at the origin, so they start apart until a
 * test brings them together. A "|" pushed after a step separates its messages from those of the
 * next. The last two tests build their own runtime, to see what is reported when it is destroyed
 * or its scene is replaced during an overlap.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "PhysicsScene.h"

namespace engine::testing {
namespace {

class TriggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _zone = MakeBox("Zone", {0, 1, 10}, {2, 2, 2}, true);
    _zone->AddComponent<ContactLog>(_journal, "zone");
    _player = MakePlayer({0, 0, 0});
    _player->GetGameObject().AddComponent<ContactLog>(_journal, "player");
  }
  void StepAndMark() {
    _runtime.Step();
    _journal.push_back("|");
  }
  void PutPlayerAt(const Vector3& feet) { _player->GetTransform().SetPosition(feet); }

  // Declared before the runtime, so it is destroyed after it: the logs hold on to this journal and
  // must not outlive it.
  Journal _journal;
  Runtime _runtime;
  GameObject* _zone = nullptr;
  CharacterController* _player = nullptr;
};

TEST_F(TriggerTest, EnterStayExitArriveOnConsecutiveStepsOnBothSides) {
  StepAndMark();
  PutPlayerAt({0, 0, 10});
  StepAndMark();
  StepAndMark();
  StepAndMark();
  PutPlayerAt({0, 0, 20});
  StepAndMark();
  StepAndMark();
  // The first step finds the two apart and leaves only its mark. Entering replaces Stay in step
  // two, and leaving replaces it in step five, so no step reports two phases of one pair.
  EXPECT_EQ(_journal, (Journal{"|",                                              //
                               "zone.Enter(Player)", "player.Enter(Zone)", "|",  //
                               "zone.Stay(Player)", "player.Stay(Zone)", "|",    //
                               "zone.Stay(Player)", "player.Stay(Zone)", "|",    //
                               "zone.Exit(Player)", "player.Exit(Zone)", "|", "|"}));
}

TEST_F(TriggerTest, MovingIntoTheZoneWithMoveAlsoEnters) {
  // 40 moves of 0.5 carry the player from z = 0 to z = 20, right through the zone at z = 10.
  for (int frame = 0; frame < 40; ++frame) {
    _player->Move(Vector3{0, 0, 0.5f});
    _runtime.Step();
  }
  EXPECT_NE(std::find(_journal.begin(), _journal.end(), "zone.Enter(Player)"), _journal.end());
  EXPECT_NE(std::find(_journal.begin(), _journal.end(), "zone.Exit(Player)"), _journal.end());
}

enum class Leave { Destroy = 0, Deactivate = 1, DisableCollider = 2 };

class TriggerLeaveTest : public TriggerTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(TriggerLeaveTest, TheZoneHearsAnExitWhenThePlayerGoesAway) {
  PutPlayerAt({0, 0, 10});
  // This step opens the overlap; without it there would be nothing to end.
  StepAndMark();
  switch (GetParam()) {
    case Leave::Destroy:
      Object::Destroy(&_player->GetGameObject());
      break;
    case Leave::Deactivate:
      _player->GetGameObject().SetActive(false);
      break;
    case Leave::DisableCollider:
      _player->SetEnabled(false);
      break;
  }
  // Two steps, so that the count of one also proves that the exit is not repeated. A destroyed
  // player still takes part in the first of them, which logs its single Stay.
  StepAndMark();
  StepAndMark();
  const auto exits = std::count(_journal.begin(), _journal.end(), "zone.Exit(Player)");
  EXPECT_EQ(exits, 1);
  // Destroy waits for the end of the frame, after that frame's step.
  EXPECT_EQ(std::count(_journal.begin(), _journal.end(), "zone.Stay(Player)"), GetParam() == Leave::Destroy ? 1 : 0);
  // Only a collider switched off on a live object tells its own object too.
  EXPECT_EQ(std::count(_journal.begin(), _journal.end(), "player.Exit(Zone)"),
            GetParam() == Leave::DisableCollider ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerLeaveTest,
                         ::testing::Values(Leave::Destroy, Leave::Deactivate, Leave::DisableCollider));

TEST_F(TriggerTest, TheZoneGoingAwayTellsThePlayer) {
  PutPlayerAt({0, 0, 10});
  StepAndMark();
  Object::Destroy(_zone);
  // One step is enough: the zone goes at the end of this frame, and the player must have heard of
  // it by then.
  StepAndMark();
  EXPECT_EQ(std::count(_journal.begin(), _journal.end(), "player.Exit(Zone)"), 1);
}

TEST_F(TriggerTest, OnlyMovingBodiesMeetTriggers) {
  // A kinematic sphere inside the zone reports; a static solid box inside it does not.
  GameObject* body = GameObject::Create("Body");
  body->GetTransform().SetPosition({0.5f, 1, 10});
  body->AddComponent<Rigidbody>();
  body->AddComponent<SphereCollider>(0.3f);
  MakeBox("Crate", {-0.5f, 1, 10}, {0.3f, 0.3f, 0.3f});
  StepAndMark();
  // The body has no log, so only the zone's side appears. Comparing the whole journal is what
  // proves the crate silent.
  EXPECT_EQ(_journal, (Journal{"zone.Enter(Body)", "|"}));
}

TEST_F(TriggerTest, ATriggerCarriedByTheControllerIgnoresItButMeetsOthers) {
  // The weapon in the player's hand: a trigger under the controller.
  GameObject* weapon = GameObject::Create("Weapon", &_player->GetTransform());
  // The player stands at the origin, so the weapon sits at z = 1.1, inside the dragon's box around
  // z = 1.5.
  weapon->GetTransform().SetLocalPosition({0, 1, 1.1f});
  weapon->AddComponent<BoxCollider>(Vector3{0.3f}, Vector3{0.0f}, true);
  weapon->AddComponent<ContactLog>(_journal, "weapon");
  // A guard inside the player's own capsule, with a body of its own, stays quiet too.
  GameObject* guard = GameObject::Create("Guard", &_player->GetTransform());
  guard->GetTransform().SetLocalPosition({0, 1, 0});
  guard->AddComponent<Rigidbody>();
  guard->AddComponent<SphereCollider>(0.3f, Vector3{0.0f}, true)
      ->GetGameObject()
      .AddComponent<ContactLog>(_journal, "guard");
  GameObject* dragon = MakeBox("Dragon", {0, 1, 1.5f}, {1, 2, 1});
  dragon->AddComponent<ContactLog>(_journal, "dragon");
  StepAndMark();
  StepAndMark();
  EXPECT_EQ(_journal, (Journal{"weapon.Enter(Dragon)", "dragon.Enter(Weapon)", "|",  //
                               "weapon.Stay(Dragon)", "dragon.Stay(Weapon)", "|"}));
}

TEST_F(TriggerTest, AHandlerThatDestroysTheOtherSideIsSafe) {
  // Switches off whatever enters while the step is still handing out messages.
  class Eater : public Component {
   public:
    void OnTriggerEnter(Collider& other) override { other.GetGameObject().SetActive(false); }
  };
  _zone->AddComponent<Eater>();
  // A second player on the same spot gives the zone two entries in one step, so a message is still
  // due after the first handler has changed the scene.
  MakePlayer({0, 0, 10}, "Second");
  PutPlayerAt({0, 0, 10});
  StepAndMark();
  StepAndMark();
  EXPECT_FALSE(_player->GetGameObject().ActiveSelf());
  EXPECT_EQ(std::count(_journal.begin(), _journal.end(), "zone.Exit(Player)"), 1);
  EXPECT_EQ(std::count(_journal.begin(), _journal.end(), "zone.Stay(Player)"), 0);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST(TriggerShutdownTest, ClosingTheGameTellsNobodyOfEndingOverlaps) {
  Journal journal;
  {
    // The inner block destroys the runtime while the overlap is open; the journal lives outside it
    // and can be read afterwards.
    Runtime runtime;
    MakeBox("Zone", {0, 1, 0}, {2, 2, 2}, true)->AddComponent<ContactLog>(journal, "zone");
    MakePlayer({0, 0, 0})->GetGameObject().AddComponent<ContactLog>(journal, "player");
    runtime.Step();
  }
  EXPECT_EQ(journal, (Journal{"zone.Enter(Player)", "player.Enter(Zone)"}));
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST(TriggerSceneChangeTest, AKeptPlayerHearsTheOldScenesZonesEndButTheZonesHearNothing) {
  Journal journal;
  Runtime runtime;
  runtime.Scenes().Register("Test/Town", [&journal](Scene&) {
    MakeBox("Zone", {0, 1, 0}, {2, 2, 2}, true)->AddComponent<ContactLog>(journal, "zone");
  });
  runtime.Scenes().Register("Test/Other", [](Scene&) {});
  runtime.LoadScene("Test/Town");
  runtime.Step();
  CharacterController* player = MakePlayer({0, 0, 0});
  player->GetGameObject().AddComponent<ContactLog>(journal, "player");
  // Keeps the player through the scene change, so it is still there to hear that the zone has
  // gone.
  Object::DontDestroyOnLoad(&player->GetGameObject());
  runtime.Step();
  runtime.LoadScene("Test/Other");
  runtime.Step();
  runtime.Step();
  EXPECT_EQ(journal, (Journal{"zone.Enter(Player)", "player.Enter(Zone)", "player.Exit(Zone)"}));
}

}  // namespace
}  // namespace engine::testing
