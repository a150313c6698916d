/*
 * Exercises singleton lookup inside a live engine runtime: made on first access, found again
 * later, replaced after destruction and refused once quitting. Each test gets a fresh fixture, so
 * an instance made in one runtime must not be handed out in the next.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Shared/PersistentSingleton.h"

namespace shared {
namespace {

class Keeper : public PersistentSingleton<Keeper> {
 public:
  int value = 0;
};

struct SingletonFixture : ::testing::Test {
  engine::Runtime runtime;
  void SetUp() override {
    runtime.Scenes().Register("Test/Empty", [](engine::Scene&) { engine::GameObject::Create("Ground"); });
  }
};

TEST_F(SingletonFixture, CreatedOnFirstAccessNamedAfterItsTypeAndKeptAcrossScenes) {
  Keeper* keeper = Keeper::Instance();
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->Name(), "shared::{anonymous}::Keeper (singleton)");
  keeper->value = 5;
  // Loads a scene holding only a Ground object and steps a frame, so the keeper must survive by
  // itself.
  runtime.LoadScene("Test/Empty");
  runtime.Step();
  EXPECT_EQ(Keeper::Instance(), keeper);
  EXPECT_EQ(Keeper::Instance()->value, 5);
  EXPECT_EQ(runtime.FindObjectsOfType<Keeper>().size(), 1u);
}

TEST_F(SingletonFixture, OfTwoLiveOnesTheFirstFoundIsUsedAndNoneIsCreated) {
  // Both are added by hand before the first access, so Instance has to find one instead of making
  // a third.
  auto* first = engine::GameObject::Create("First")->AddComponent<Keeper>();
  engine::GameObject::Create("Second")->AddComponent<Keeper>();
  EXPECT_EQ(Keeper::Instance(), first);
  EXPECT_EQ(runtime.FindObjectsOfType<Keeper>().size(), 2u);
}

TEST_F(SingletonFixture, ADestroyedInstanceIsMadeAnew) {
  Keeper* keeper = Keeper::Instance();
  engine::Object::Destroy(&keeper->GetGameObject());
  runtime.Step();
  Keeper* again = Keeper::Instance();
  ASSERT_NE(again, nullptr);
  // Counting shows the old one is gone; comparing addresses would not, since freed memory can be
  // reused.
  EXPECT_EQ(runtime.FindObjectsOfType<Keeper>().size(), 1u);
}

class AsksForItselfWhenWaking : public PersistentSingleton<AsksForItselfWhenWaking> {
 public:
  // Runs while Instance is still building this object, so the nested call must return it and not
  // start another.
  void Awake() override { sawItself = Instance() == this; }
  bool sawItself = false;
};

TEST_F(SingletonFixture, AwakeThatAsksForTheInstanceGetsTheOneBeingMade) {
  auto* instance = AsksForItselfWhenWaking::Instance();
  ASSERT_NE(instance, nullptr);
  EXPECT_TRUE(instance->sawItself);
  EXPECT_EQ(runtime.FindObjectsOfType<AsksForItselfWhenWaking>().size(), 1u);
}

TEST_F(SingletonFixture, NothingOnceQuitting) {
  // Makes an instance first, so the null below can't come from there never having been one.
  Keeper::Instance();
  runtime.BeginQuit();
  EXPECT_EQ(Keeper::Instance(), nullptr);
}

}  // namespace
}  // namespace shared
