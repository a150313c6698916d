/*
 * Checks scene replacement, asynchronous loading, prefab instantiation and parenting. The fixture
 * registers two scene builders by path; a load request only notes the path, and a later Step
 * replaces the active scene and runs the builder, whose Recorder writes to the shared journal. The
 * tests then look at the journal, the active scene's path and objects found by name.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/SceneManager.h"
#include "Recorder.h"

namespace engine::testing {
namespace {

struct SceneFixture : ::testing::Test {
  Journal journal;  // outlives the runtime, whose teardown still writes to it
  Runtime runtime;
  void SetUp() override {
    // The builder is only stored here and runs when the scene is loaded. It captures the fixture
    // to reach the journal, which is why the journal has to be alive whenever a scene is built.
    runtime.Scenes().Register("Test/First", [this](Scene&) {
      GameObject::Create("FirstRoot")->AddComponent<Recorder>(journal, "first");
    });
    runtime.Scenes().Register("Test/Second", [this](Scene&) {
      auto* root = GameObject::Create("SecondRoot");
      GameObject::Create("Child", &root->GetTransform())->AddComponent<Recorder>(journal, "second");
    });
  }
};

TEST_F(SceneFixture, LoadReplacesTheSceneAtTheStartOfTheNextFrame) {
  SceneManager::LoadScene("Test/First");
  // The request alone changes nothing: the initial scene stays active until the next Step.
  EXPECT_EQ(runtime.ActiveScene().Path(), "Untitled");
  runtime.Step();
  EXPECT_EQ(runtime.ActiveScene().Path(), "Test/First");
  EXPECT_EQ(runtime.ActiveScene().Name(), "First");
  // The single Step both builds the scene and runs a full frame on it, so Start and the updates
  // are already in the journal.
  EXPECT_EQ(journal, (Journal{"first.Awake", "first.OnEnable", "first.Start", "first.Update", "first.LateUpdate"}));
}

TEST_F(SceneFixture, KeptObjectSurvivesWhileTheRestIsDestroyed) {
  SceneManager::LoadScene("Test/First");
  runtime.Step();
  auto* kept = GameObject::Create("Kept");
  kept->AddComponent<Recorder>(journal, "kept");
  Object::DontDestroyOnLoad(kept);
  // A handle rather than a pointer, so that it can still be asked after the scene change has
  // destroyed the object.
  Ref<GameObject> firstRoot = GameObject::Find("FirstRoot");
  journal.clear();

  SceneManager::LoadScene("Test/Second");
  runtime.Step();
  EXPECT_FALSE(firstRoot);
  EXPECT_TRUE(GameObject::Find("Kept"));
  // Keeping an object moves it out of the active scene into the process scene, which a load
  // doesn't replace.
  EXPECT_EQ(kept->GetScene(), &runtime.ProcessScene());
  EXPECT_NE(GameObject::Find("SecondRoot/Child"), nullptr);
  // The old scene goes before the new one wakes; the kept object is untouched.
  EXPECT_EQ(journal[0], "first.OnDisable");
  EXPECT_EQ(journal[1], "first.OnDestroy");
  EXPECT_EQ(journal[2], "second.Awake");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "kept.OnDisable"), 0);
}

TEST_F(SceneFixture, AsyncLoadReportsRisingProgressThenReplaces) {
  SceneManager::LoadScene("Test/First");
  runtime.Step();
  auto operation = SceneManager::LoadSceneAsync("Test/Second");
  std::vector<float> seen{operation->Progress()};
  int completions = 0;
  // Added before the first Step, so that the completion can't be missed; it must arrive exactly
  // once.
  operation->Completed().Add([&] { ++completions; });
  // The limit of 100 entries makes a load that never ends fail the test instead of hanging it.
  while (!operation->IsDone() && seen.size() < 100) {
    // The old scene stays active right up to the Step that completes the operation.
    EXPECT_EQ(runtime.ActiveScene().Path(), "Test/First");
    runtime.Step();
    seen.push_back(operation->Progress());
  }
  EXPECT_TRUE(operation->IsDone());
  EXPECT_EQ(runtime.ActiveScene().Path(), "Test/Second");
  EXPECT_EQ(seen.front(), 0.0f);
  EXPECT_EQ(seen.back(), 1.0f);
  // Equal neighbours pass, so progress may stand still for a frame but never fall back.
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  // The first entry was taken before any Step, so more than three entries mean at least three
  // frames of loading.
  EXPECT_GT(seen.size(), 3u) << "the bar should move over several frames";
  EXPECT_EQ(completions, 1);
}

TEST_F(SceneFixture, UnknownSceneIsLoggedAndNeverCompletes) {
  LogCapture log;
  auto operation = SceneManager::LoadSceneAsync("Test/Nowhere");
  runtime.StepFrames(10);
  // The operation of an unknown scene stays open, so a loop that waits on IsDone() alone wouldn't
  // end.
  EXPECT_FALSE(operation->IsDone());
  EXPECT_TRUE(log.ContainsText("Test/Nowhere"));
}

TEST_F(SceneFixture, InstantiateBuildsTheWholeHierarchyBeforeAwake) {
  struct SeesSibling : Component {
    // The sibling is created after this component is added, so it can be found only if Awake is
    // held back until the builder has returned. Outside a builder, AddComponent on an active
    // object runs Awake at once.
    void Awake() override { sawSibling = GameObject::Find("Template/Second") != nullptr; }
    bool sawSibling = false;
  };
  PrefabBuilder prefab = [](Transform* parent) {
    auto* root = GameObject::Create("Template", parent);
    GameObject::Create("First", &root->GetTransform())->AddComponent<SeesSibling>();
    GameObject::Create("Second", &root->GetTransform());
    return root;
  };
  auto* root = runtime.Instantiate(prefab);
  auto* first = root->GetComponentInChildren<SeesSibling>();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->sawSibling);
}

TEST_F(SceneFixture, TransformHierarchyKeepsWorldPose) {
  auto* parent = GameObject::Create("P");
  parent->GetTransform().SetPosition({10, 0, 0});
  parent->GetTransform().SetRotation(math::Euler(0, 90, 0));
  auto* child = GameObject::Create("C");
  child->GetTransform().SetPosition({10, 0, 5});
  // Reparenting keeps the world pose and works out the local one anew, as the next two checks
  // show.
  child->GetTransform().SetParent(&parent->GetTransform());
  EXPECT_NEAR(glm::length(child->GetTransform().Position() - Vector3(10, 0, 5)), 0.0f, 1e-4f);
  // Parent's +Z points along world +X after 90 degrees about Y; the child sat 5 ahead on world Z.
  EXPECT_NEAR(glm::length(child->GetTransform().LocalPosition() - Vector3(-5, 0, 0)), 0.0f, 1e-4f);
  // Moving the parent by -10 along X takes the child along, from (10, 0, 5) to (0, 0, 5).
  parent->GetTransform().SetPosition({0, 0, 0});
  EXPECT_NEAR(glm::length(child->GetTransform().Position() - Vector3(0, 0, 5)), 0.0f, 1e-4f);
  EXPECT_EQ(parent->GetTransform().Find("C"), &child->GetTransform());
  EXPECT_EQ(child->GetTransform().Path(), "P/C");
}

}  // namespace
}  // namespace engine::testing
