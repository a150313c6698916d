/*
 * Builds humanoid clips whose poses are computed from time. Walk and Run feed different Gait
 * numbers to the shared Stride, Idle uses a single sine, and Punch blends between keys with Keyed.
 * Each clip's function captures its length by value and works from t / length, so another length
 * plays the same motion faster or slower.
 */
#include "Engine/Animation/HumanoidClips.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <utility>

namespace engine {

namespace {

using namespace humanoid;

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

// Rotation about one axis, degrees. With the arm hanging down -Y, a negative angle about X
// swings it forward (+Z); about Z a negative angle lifts it towards -X.
Quaternion AboutX(float degrees) {
  return math::AngleAxis(degrees, math::Right);
}
// Only packs the three angles, in degrees; turning them into a rotation is left to the SetRotation
// overload that takes a vector.
Vector3 Euler(float x, float y, float z) {
  return {x, y, z};
}

struct Key {
  float time;
  float value;
};

// Eased between keys, so the strike starts and ends without a jolt.
float Keyed(float t, std::initializer_list<Key> keys) {
  // Needs at least one key, in ascending time order. Outside the keys the first or last value
  // holds.
  const Key* previous = keys.begin();
  if (t <= previous->time) return previous->value;
  for (const Key* key = keys.begin() + 1; key != keys.end(); ++key) {
    if (t <= key->time) {
      // The divisor is positive, because t is already known to be later than the previous key.
      float u = (t - previous->time) / (key->time - previous->time);
      // Smoothstep: u = 0.25 becomes 0.0625 * 2.5 = 0.15625, with zero slope at both keys.
      u = u * u * (3.0f - 2.0f * u);
      return previous->value + (key->value - previous->value) * u;
    }
    previous = key;
  }
  return previous->value;
}

// The swing sizes of one stride, in degrees except for bob, which is a distance the hips move.
struct Gait {
  float leg;
  float knee;
  float arm;
  float foreArm;
  float lean;
  float bob;
  float twist;
};

void Stride(const Gait& gait, float phase, Pose& pose) {
  const float s = std::sin(phase);
  const float c = std::cos(phase);
  // The legs swing in opposition, and each arm below takes the opposite sign to the leg on its
  // side.
  pose.SetRotation(LeftLeg, AboutX(-gait.leg * s));
  pose.SetRotation(RightLeg, AboutX(gait.leg * s));
  // A knee bends (foot back) while its leg swings forward.
  pose.SetRotation(LeftLowerLeg, AboutX(gait.knee * std::max(0.0f, c)));
  // The right leg is half a cycle behind, hence -c; the max keeps a knee from bending the wrong
  // way.
  pose.SetRotation(RightLowerLeg, AboutX(gait.knee * std::max(0.0f, -c)));
  pose.SetRotation(LeftArm, Euler(gait.arm * s, 0.0f, -6.0f));
  pose.SetRotation(RightArm, Euler(-gait.arm * s, 0.0f, 6.0f));
  pose.SetRotation(LeftForeArm, AboutX(-gait.foreArm));
  pose.SetRotation(RightForeArm, AboutX(-gait.foreArm));
  pose.SetRotation(Hips, Euler(0.0f, gait.twist * s, 0.0f));
  // The doubled phase gives one bob per step, two per cycle: highest at phase 0 as the legs pass,
  // lowest a quarter turn later when they are furthest apart.
  pose.SetPosition(Hips, Vector3{0.0f, gait.bob * std::cos(2.0f * phase), 0.0f});
  // The spine twists against the hips, while the lean stays constant.
  pose.SetRotation(Spine, Euler(gait.lean, -gait.twist * s, 0.0f));
}

// The phase covers one full turn over the length, so the last pose meets the first and the loop
// has no jump.
AnimationClipPtr Looping(std::string name, float length, Gait gait) {
  return std::make_shared<AnimationClip>(std::move(name), length, WrapMode::Loop,
                                         [gait, length](float t, Pose& pose) { Stride(gait, Tau * t / length, pose); });
}

}  // namespace

AnimationClipPtr HumanoidClips::Idle(std::string name, float length) {
  return std::make_shared<AnimationClip>(std::move(name), length, WrapMode::Loop, [length](float t, Pose& pose) {
    // One sine drives every channel, so they all come back together at the loop point. The arms
    // stay between 2.5 and 5.5 degrees out from the body.
    const float s = std::sin(Tau * t / length);
    pose.SetRotation(Spine, Euler(1.5f * s, 0.0f, 0.0f));
    pose.SetRotation(Head, Euler(-1.0f * s, 2.0f * s, 0.0f));
    pose.SetRotation(LeftArm, Euler(0.0f, 0.0f, -4.0f - 1.5f * s));
    pose.SetRotation(RightArm, Euler(0.0f, 0.0f, 4.0f + 1.5f * s));
    pose.SetPosition(Hips, Vector3{0.0f, 0.01f * s, 0.0f});
  });
}

AnimationClipPtr HumanoidClips::Walk(std::string name, float length) {
  // The numbers follow Gait's field order: leg, knee, arm, foreArm, lean, bob, twist.
  return Looping(std::move(name), length, Gait{28.0f, 25.0f, 22.0f, 12.0f, 3.0f, 0.025f, 5.0f});
}

AnimationClipPtr HumanoidClips::Run(std::string name, float length) {
  return Looping(std::move(name), length, Gait{45.0f, 70.0f, 45.0f, 80.0f, 12.0f, 0.05f, 8.0f});
}

AnimationClipPtr HumanoidClips::Punch(std::string name, float length) {
  // Every channel begins and ends at zero, so the punch leaves the rest pose and returns to it.
  return std::make_shared<AnimationClip>(std::move(name), length, WrapMode::Once, [length](float t, Pose& pose) {
    // Keys on a 0.8 s punch, stretched to the clip's length.
    const float u = t / length * 0.8f;
    pose.SetRotation(
        LeftArm, Euler(Keyed(u, {{0.0f, 0.0f}, {0.22f, 25.0f}, {0.38f, -88.0f}, {0.5f, -85.0f}, {0.8f, 0.0f}}), 0.0f,
                       Keyed(u, {{0.0f, 0.0f}, {0.38f, 8.0f}, {0.8f, 0.0f}})));
    // The forearm folds to -110 while the arm draws back, then straightens as the arm reaches -88
    // at 0.38. The two share key times and must be retimed together.
    pose.SetRotation(LeftForeArm,
                     AboutX(Keyed(u, {{0.0f, 0.0f}, {0.22f, -110.0f}, {0.38f, -5.0f}, {0.5f, -10.0f}, {0.8f, 0.0f}})));
    // The right fist guards the chin throughout.
    const float guard = Keyed(u, {{0.0f, 0.0f}, {0.15f, 1.0f}, {0.6f, 1.0f}, {0.8f, 0.0f}});
    pose.SetRotation(RightArm, Euler(-35.0f * guard, 0.0f, 10.0f * guard));
    pose.SetRotation(RightForeArm, AboutX(-115.0f * guard));
    // The body turns the left shoulder back, then drives it through.
    pose.SetRotation(
        Spine, Euler(Keyed(u, {{0.0f, 0.0f}, {0.38f, 8.0f}, {0.8f, 0.0f}}),
                     Keyed(u, {{0.0f, 0.0f}, {0.22f, -18.0f}, {0.38f, 22.0f}, {0.5f, 20.0f}, {0.8f, 0.0f}}), 0.0f));
    // The legs hold a split stance from 0.3 to 0.6, which spans the strike and its short hold.
    pose.SetRotation(LeftLeg, AboutX(Keyed(u, {{0.0f, 0.0f}, {0.3f, -15.0f}, {0.6f, -15.0f}, {0.8f, 0.0f}})));
    pose.SetRotation(RightLeg, AboutX(Keyed(u, {{0.0f, 0.0f}, {0.3f, 12.0f}, {0.6f, 12.0f}, {0.8f, 0.0f}})));
    // The hips sink lowest at 0.38, in time with the strike.
    pose.SetPosition(Hips, Vector3{0.0f, Keyed(u, {{0.0f, 0.0f}, {0.38f, -0.05f}, {0.8f, 0.0f}}), 0.0f});
  });
}

}  // namespace engine
