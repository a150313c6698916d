/*
 * Checks that navigation follows scene loading by itself. Two scenes are registered: one with
 * ground and a walker that asks for a path as soon as it starts, and one that is empty. Loading
 * the first must give a mesh before the walker's Start runs; loading the second must take that
 * mesh away. The mesh generation number shows when either happened.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshSource.h"
#include "Engine/Navigation/NavigationWorld.h"
#include "Engine/Physics/BoxCollider.h"

namespace engine::testing {
namespace {

// A walker that sets off on its first frame, as the town's route followers do.
class GoesEast : public Component {
 public:
  // SetDestination reports failure when there is no mesh to plan on, so `started` records whether
  // the mesh was there in time.
  void Start() override { started = GetComponent<NavMeshAgent>()->SetDestination({6, 0, 0}); }
  bool started = false;
};

TEST(NavigationSceneLoadTest, TheMeshIsBuiltWhenTheSceneHasLoadedAndDroppedWithIt) {
  Runtime runtime;
  runtime.Scenes().Register("Test/Town", [](Scene&) {
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<NavMeshSource>();
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>(Vector3{20, 1, 20});
    GameObject* walker = GameObject::Create("Walker");
    walker->GetTransform().SetPosition({-6, 0, 0});
    walker->AddComponent<NavMeshAgent>();
    // Needs the NavMeshAgent on the same object, since Start looks it up and uses it unchecked.
    walker->AddComponent<GoesEast>();
  });
  runtime.Scenes().Register("Test/Empty", [](Scene&) {});

  runtime.LoadScene("Test/Town");
  runtime.Step();
  auto* navigation = runtime.FindService<NavigationWorld>();
  ASSERT_NE(navigation, nullptr);
  const auto built = navigation->Generation();
  EXPECT_GE(built, 1u);
  auto* walker = Object::FindObjectOfType<GoesEast>();
  ASSERT_NE(walker, nullptr);
  EXPECT_TRUE(walker->started);
  // The walk is 12 units, about 3.5 seconds at speed 3.5, so 5 seconds leave room for speeding up
  // and braking.
  runtime.StepSeconds(5.0);
  EXPECT_NEAR(walker->GetTransform().Position().x, 6.0f, 0.15f);
  EXPECT_EQ(navigation->Generation(), built) << "no rebuilds while the scene runs";

  runtime.LoadScene("Test/Empty");
  runtime.Step();
  // The service outlives the scene, so the pointer is still good. Dropping the mesh raises the
  // generation too, which lets holders of old locations notice.
  EXPECT_GT(navigation->Generation(), built);
  EXPECT_FALSE(navigation->SamplePosition({0, 0, 0}, 1.0f).has_value());
}

}  // namespace
}  // namespace engine::testing
