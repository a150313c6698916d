/*
 * Checks the camera's conversions between world points, screen points and rays, and which camera
 * counts as the main one. The conversions are tested against each other, so a point must survive
 * the trip to the screen and back, and then against values worked out by hand.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Render/Camera.h"

namespace engine {
namespace {

// Headless: the camera's conversions need only the runtime's screen size (540 x 960).
TEST(Camera, ScreenConversionsRoundTripInBothProjections) {
  Runtime runtime;
  GameObject* eye = GameObject::Create("Main Camera");
  auto* camera = eye->AddComponent<Camera>();
  eye->GetTransform().SetPosition({1, 5, -8});
  eye->GetTransform().LookAt(Vector3{0, 0, 2});
  for (bool orthographic : {false, true}) {
    camera->SetOrthographic(orthographic);
    for (const Vector3 world : {Vector3{0, 0, 2}, Vector3{2, 1, 5}, Vector3{-3, 0, 0}}) {
      const Vector3 screen = camera->WorldToScreenPoint(world);
      EXPECT_NEAR(glm::distance(camera->ScreenToWorldPoint(screen), world), 0, 1e-3) << orthographic;
      const Ray ray = camera->ScreenPointToRay(screen);
      const Vector3 along = world - ray.origin;
      // A zero cross product puts the point on the ray's line; the positive dot product below puts
      // it ahead of the origin, not behind.
      EXPECT_NEAR(glm::length(glm::cross(ray.direction, along)), 0, 1e-3) << orthographic;
      EXPECT_GT(glm::dot(ray.direction, along), 0);
    }
  }
  // The look-at point is in the middle of the screen, in front of the camera.
  const Vector3 middle = camera->WorldToScreenPoint({0, 0, 2});
  EXPECT_NEAR(middle.x, 270, 1e-2);
  EXPECT_NEAR(middle.y, 480, 1e-2);
  // On the viewing axis depth equals distance: the offset (-1, -5, 10) gives the square root of
  // 126, about 11.22.
  EXPECT_NEAR(middle.z, glm::distance(Vector3{1, 5, -8}, Vector3{0, 0, 2}), 1e-3);
  EXPECT_LT(camera->WorldToScreenPoint({1, 5, -20}).z, 0);  // behind
}

TEST(Camera, MainPrefersTheTaggedEnabledCamera) {
  Runtime runtime;
  auto* first = GameObject::Create("First")->AddComponent<Camera>();
  auto* tagged = GameObject::Create("Tagged")->AddComponent<Camera>();
  tagged->GetGameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), tagged);
  // A disabled camera loses its preference despite the tag, and one on an inactive object does not
  // count at all.
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), first);
  first->GetGameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace engine
