/*
 * Checks two components that tie a canvas element to a world object: one also moves the object
 * when the element is dragged, the other follows at an offset and hides the element when the
 * object is behind the camera. Each test builds its camera, canvas and target by hand, then calls
 * Step so that the components act on what changed. The expected place comes from the camera's own
 * WorldToScreenPoint, so the tests hold no fixed pixel positions.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIDragAndFollowTarget.h"
#include "Engine/UI/UiBuilder.h"
#include "Engine/UI/WorldFollower.h"

namespace engine {
namespace {

TEST(UIDragAndFollowTarget, SitsOverItsTargetAndDragsItOntoTheGround) {
  Runtime runtime;
  GameObject* eye = GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  auto* camera = eye->AddComponent<Camera>();
  eye->GetTransform().SetPosition({0, 10, -10});
  eye->GetTransform().LookAt(Vector3{0, 0, 0});
  GameObject* ground = GameObject::Create("Ground");
  ground->GetTransform().SetPosition({0, -0.5f, 0});
  // One unit high and centred at y = -0.5, the box has its top face at y = 0.
  ground->AddComponent<BoxCollider>(Vector3{40, 1, 40});
  GameObject* target = GameObject::Create("Target");
  target->GetTransform().SetPosition({0, 0.5f, 0});

  Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
  Image* marker = UiBuilder::CreatePanel(canvas->GetTransform(), "Marker", {0.5f, 0.5f}, {0, 0}, {120, 120});
  auto* follow = marker->GetGameObject().AddComponent<UIDragAndFollowTarget>();
  follow->target = &target->GetTransform();
  runtime.Step();

  auto screenOf = [&](Vector3 world) {
    const Vector3 s = camera->WorldToScreenPoint(world);
    return Vector2{s.x, s.y};
  };
  const Vector2 markerCenter = marker->GetComponent<RectTransform>()->GetScreenRect().Center();
  EXPECT_NEAR(glm::distance(markerCenter, screenOf({0, 0.5f, 0})), 0, 0.5f);

  // Down, move and up each get a frame of their own, so the component meets them as a drag and not
  // as one click.
  Input::SimulatePointerDown(markerCenter);
  runtime.Step();
  // The point lies on the ground's top face, so the view ray through its pixel meets the ground at
  // x = 3, z = 2.
  const Vector2 destination = screenOf({3, 0, 2});
  Input::SimulatePointerMove(destination);
  runtime.Step();
  Input::SimulatePointerUp(destination);
  runtime.Step();
  const Vector3 p = target->GetTransform().Position();
  EXPECT_NEAR(p.x, 3, 1e-2);
  EXPECT_NEAR(p.y, 0.5f, 1e-2);  // half a unit off the surface, along its normal
  EXPECT_NEAR(p.z, 2, 1e-2);
  runtime.Step();
  EXPECT_NEAR(glm::distance(marker->GetComponent<RectTransform>()->GetScreenRect().Center(), screenOf(p)), 0, 0.5f);
}

TEST(WorldFollower, TagStaysOverItsCharacterAndHidesBehindTheCamera) {
  Runtime runtime;
  GameObject* eye = GameObject::Create("Main Camera");
  auto* camera = eye->AddComponent<Camera>();
  eye->GetTransform().SetPosition({0, 3, -10});
  eye->GetTransform().LookAt(Vector3{0, 1, 0});
  GameObject* npc = GameObject::Create("Npc");
  Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
  Image* tag = UiBuilder::CreatePanel(canvas->GetTransform(), "NameTag", {0.5f, 0.5f}, {0, 0}, {200, 60});
  auto* follower = tag->GetGameObject().AddComponent<WorldFollower>();
  follower->target = &npc->GetTransform();
  follower->worldOffset = {0, 2, 0};
  // The places differ in depth as well as sideways, so the check covers perspective too.
  for (const Vector3 position : {Vector3{0, 0, 0}, Vector3{3, 0, 4}, Vector3{-2, 0, 1}}) {
    npc->GetTransform().SetPosition(position);
    runtime.Step();
    const Vector3 expected = camera->WorldToScreenPoint(position + Vector3{0, 2, 0});
    const Vector2 at = tag->GetComponent<RectTransform>()->GetScreenRect().Center();
    EXPECT_NEAR(at.x, expected.x, 0.5f);
    EXPECT_NEAR(at.y, expected.y, 0.5f);
    EXPECT_TRUE(tag->Enabled());
  }
  // The camera stands at z = -10 and looks towards positive z, so z = -20 is behind it.
  npc->GetTransform().SetPosition({0, 0, -20});
  runtime.Step();
  EXPECT_FALSE(follower->OnScreen());
  EXPECT_FALSE(tag->Enabled());
}

}  // namespace
}  // namespace engine
