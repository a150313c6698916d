/*
 * Pins down the rotation conventions and the clamping interpolation helpers of the math code, and
 * checks that an Event copes with listeners that change its list during a raise. Rotations are
 * compared by the vectors they produce, since a quaternion and its negative stand for the same
 * rotation.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(glm::length(a - b), 0.0f, 1e-4f) << a.x << "," << a.y << "," << a.z;
}

TEST(Math, AxesAreLeftHandedWithZForward) {
  ExpectNear(math::Euler(0, 90, 0) * math::Forward, {1, 0, 0});
  ExpectNear(math::Euler(90, 0, 0) * math::Forward, {0, -1, 0});  // pitch down
  ExpectNear(math::Euler(0, 0, 90) * math::Right, {0, 1, 0});
}

TEST(Math, EulerAppliesZThenXThenY) {
  Quaternion q = math::Euler(30, 40, 50);
  // Quaternion products act from right to left on a vector, so the Z turn comes first and the Y
  // turn last.
  Quaternion composed =
      math::AngleAxis(40, math::Up) * math::AngleAxis(30, math::Right) * math::AngleAxis(50, math::Forward);
  ExpectNear(q * Vector3(1, 2, 3), composed * Vector3(1, 2, 3));
  ExpectNear(math::EulerAngles(q), {30, 40, 50});
}

TEST(Math, LookRotationOfZeroKeepsTheCurrentRotationAndOtherwiseLooksAlong) {
  const Quaternion turned = math::Euler(0, 90, 0);
  // The second vector isn't exactly zero, so a comparison with zero alone wouldn't catch it;
  // directions this short need a threshold.
  for (const Vector3& nowhere : {Vector3(0, 0, 0), Vector3(1e-9f, 0, -1e-9f)}) {
    ExpectNear(math::LookRotation(nowhere, turned) * math::Forward, {1, 0, 0});
  }
  ExpectNear(math::LookRotation({1, 0, 0}, math::Identity()) * math::Forward, {1, 0, 0});
  ExpectNear(math::LookRotation({0, 0, -3}, turned) * math::Forward, {0, 0, -1});
  // Straight up is parallel to the usual up axis, where a cross product of the two vanishes and
  // needs its own handling.
  ExpectNear(math::LookRotation({0, 1, 0}, turned) * math::Forward, {0, 1, 0});
}

TEST(Math, LerpsClamp) {
  EXPECT_FLOAT_EQ(math::Lerp(-80.0f, 0.0f, math::InverseLerp(0.0f, 1.0f, 0.5f)), -40.0f);
  EXPECT_FLOAT_EQ(math::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_FLOAT_EQ(math::InverseLerp(0.0f, 10.0f, -5.0f), 0.0f);
  // An empty range would divide zero by zero; the answer is 0 instead.
  EXPECT_FLOAT_EQ(math::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
  // The shorter way round counts: 20 degrees, not -340.
  EXPECT_FLOAT_EQ(math::DeltaAngle(350.0f, 10.0f), 20.0f);
}

TEST(Event, ListenersMayChangeTheListWhileItIsRaised) {
  Event<int> event;
  std::vector<std::string> calls;
  // Declared ahead and captured by reference, because the first listener needs an id that exists
  // only after the second Add.
  Event<int>::ListenerId second = 0;
  event.Add([&](int v) {
    calls.push_back("first " + std::to_string(v));
    // The removed listener must lose its turn in this very raise, while the added one waits for
    // the next.
    event.Remove(second);
    event.Add([&](int w) { calls.push_back("added " + std::to_string(w)); });
  });
  second = event.Add([&](int) { calls.push_back("second"); });
  event.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
  calls.clear();
  event.Raise(2);
  EXPECT_EQ(calls.front(), "first 2");
  EXPECT_EQ(calls[1], "added 2");
}

}  // namespace
}  // namespace engine
