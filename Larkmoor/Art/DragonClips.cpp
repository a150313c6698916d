/*
 * Animates the dragon by computing poses from clip time instead of playing stored frames. Each
 * pose function takes the time in seconds and writes rotations and positions for named parts into
 * a Pose; each clip factory pairs one such function with a length and a wrap mode. Idle and prowl
 * are built from sines that fit their loop, while attack and death follow eased key lists. Attach
 * creates the clips and registers them on a model's animation component.
 */
#include "Larkmoor/Art/DragonClips.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "Engine/Animation/SimpleAnimation.h"
#include "Larkmoor/Art/DragonModel.h"

namespace larkmoor {
// Named apart so that the helpers of the art files never meet in a batch of sources.
namespace dragon_clips {
namespace {

using R = DragonRig;
using engine::Pose;
using engine::Vector3;

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

struct Key {
  float time;
  float value;
};

// Eased between keys, so each move starts and settles without a jolt.
float Keyed(float t, std::initializer_list<Key> keys) {
  // The list must hold at least one key, in rising time order, because the first key is read
  // without a check. Times outside the keys give the first or last value.
  const Key* previous = keys.begin();
  if (t <= previous->time) return previous->value;
  for (const Key* key = keys.begin() + 1; key != keys.end(); ++key) {
    if (t <= key->time) {
      // Here t is later than the previous key and not later than this one, so the divisor is above
      // zero even if two keys share a time.
      float u = (t - previous->time) / (key->time - previous->time);
      // Smoothstep has zero slope at both ends. Between {0, 0} and {0.7, -12}, t = 0.175 gives u =
      // 0.25, eased to about 0.156, so the value is about -1.9.
      u = u * u * (3.0f - 2.0f * u);
      return previous->value + (key->value - previous->value) * u;
    }
    previous = key;
  }
  return previous->value;
}

// Each piece lags the one before by 0.7 radians and swings wider, so the sway runs down the tail
// as a wave. With 9 degrees the swings are 9, 10.8 and 12.6.
void TailSway(Pose& pose, float phase, float degrees) {
  pose.SetRotation(R::Tail, Vector3(0, degrees * std::sin(phase), 0));
  pose.SetRotation(R::Tail2, Vector3(0, degrees * 1.2f * std::sin(phase - 0.7f), 0));
  pose.SetRotation(R::Tail3, Vector3(0, degrees * 1.4f * std::sin(phase - 1.4f), 0));
}

// Wing parts spread along -X (left) and +X (right): about Z a negative angle lifts the left one.
void Wings(Pose& pose, float lift, float sweep) {
  // Opposite signs on the two sides let one lift and one sweep move the wings as mirror images.
  pose.SetRotation(R::WingL, Vector3(0, sweep, -lift));
  pose.SetRotation(R::WingR, Vector3(0, -sweep, lift));
}

void IdlePose(float t, Pose& pose) {
  // The 2.6 must equal the length given in IdleClip, or the pose jumps when the loop restarts. The
  // half-speed head turn also fits: its sine is 0 at both ends.
  const float phase = Tau * t / 2.6f;
  pose.SetPosition(R::Body, Vector3(0, 0.04f * std::sin(phase), 0));
  pose.SetRotation(R::Neck, Vector3(3.0f * std::sin(phase + 0.5f), 0, 0));
  pose.SetRotation(R::Head, Vector3(-2.0f * std::sin(phase), 8.0f * std::sin(phase * 0.5f), 0));
  pose.SetRotation(R::Jaw, Vector3(2.0f + 2.0f * std::sin(phase), 0, 0));
  Wings(pose, 4.0f * std::sin(phase), 0.0f);
  TailSway(pose, phase, 9.0f);
}

void ProwlPose(float t, Pose& pose) {
  // One stride takes 1.3 seconds, which must match the length in ProwlClip for a seamless loop.
  const float phase = Tau * t / 1.3f;
  const float s = std::sin(phase);
  // Diagonal legs swing together: front left with back right, against the other pair.
  pose.SetRotation(R::LegFL, Vector3(-22.0f * s, 0, 0));
  pose.SetRotation(R::LegBR, Vector3(-22.0f * s, 0, 0));
  pose.SetRotation(R::LegFR, Vector3(22.0f * s, 0, 0));
  pose.SetRotation(R::LegBL, Vector3(22.0f * s, 0, 0));
  // Doubling the phase gives two bobs per stride: the body is highest as the legs pass the middle
  // and lowest when they are at full swing.
  pose.SetPosition(R::Body, Vector3(0, 0.05f * std::cos(2.0f * phase), 0));
  pose.SetRotation(R::Body, Vector3(0, 0, 3.0f * s));
  pose.SetRotation(R::Neck, Vector3(4.0f * std::cos(2.0f * phase), -4.0f * s, 0));
  Wings(pose, 6.0f * std::cos(2.0f * phase), 0.0f);
  TailSway(pose, phase, 14.0f);
}

void AttackPose(float t, Pose& pose) {
  // With the snap at 0.9, the lean, neck and head lunge between the keys at 0.85 and 0.95. The key
  // times stay in order only while AttackSnap is above 0.75 and AttackLength is above AttackSnap +
  // 0.15.
  const float snap = DragonClips::AttackSnap;
  const float end = DragonClips::AttackLength;
  // Rears back, holds for a breath with the jaw open, lunges, snaps shut, settles.
  const float lean = Keyed(t, {{0, 0}, {0.7f, -12}, {snap - 0.05f, -13}, {snap + 0.05f, 9}, {end, 0}});
  pose.SetRotation(R::Body, Vector3(lean, 0, 0));
  pose.SetPosition(R::Body, Vector3(0, Keyed(t, {{0, 0}, {0.7f, 0.18f}, {snap + 0.05f, -0.06f}, {end, 0}}),
                                    Keyed(t, {{0, 0}, {0.7f, -0.3f}, {snap + 0.05f, 0.5f}, {end, 0}})));
  pose.SetRotation(R::Neck,
                   Vector3(Keyed(t, {{0, 0}, {0.7f, -32}, {snap - 0.05f, -34}, {snap + 0.05f, 38}, {end, 0}}), 0, 0));
  pose.SetRotation(R::Head,
                   Vector3(Keyed(t, {{0, 0}, {0.7f, -18}, {snap - 0.05f, -18}, {snap + 0.05f, 22}, {end, 0}}), 0, 0));
  // The jaw shuts from 36 to 0 between 0.86 and 0.92, around the snap. It starts and ends at 2,
  // the angle with which the idle pose begins.
  pose.SetRotation(R::Jaw,
                   Vector3(Keyed(t, {{0, 2}, {0.6f, 34}, {snap - 0.04f, 36}, {snap + 0.02f, 0}, {end, 2}}), 0, 0));
  Wings(pose, Keyed(t, {{0, 0}, {0.7f, 38}, {snap + 0.05f, -8}, {end, 0}}),
        Keyed(t, {{0, 0}, {0.7f, -12}, {snap + 0.05f, 10}, {end, 0}}));
  TailSway(pose, 0.0f, 0.0f);
  pose.SetRotation(R::Tail, Vector3(Keyed(t, {{0, 0}, {0.7f, -14}, {snap + 0.1f, 8}, {end, 0}}),
                                    Keyed(t, {{0, 0}, {snap, 10}, {snap + 0.15f, -22}, {end, 0}}), 0));
  pose.SetRotation(R::LegFL, Vector3(Keyed(t, {{0, 0}, {0.7f, -18}, {snap + 0.05f, 10}, {end, 0}}), 0, 0));
  pose.SetRotation(R::LegFR, Vector3(Keyed(t, {{0, 0}, {0.7f, -18}, {snap + 0.05f, 10}, {end, 0}}), 0, 0));
}

void DeathPose(float t, Pose& pose) {
  const float end = DragonClips::DeathLength;
  // The share of the fall completed: it dips to -0.15 first, so the body recoils upwards and rolls
  // slightly the other way, then reaches 1 at 1.5 seconds and stays there.
  const float fall = Keyed(t, {{0, 0}, {0.35f, -0.15f}, {end * 0.75f, 1.0f}, {end, 1.0f}});
  pose.SetPosition(R::Body, Vector3(0, -0.5f * fall, 0));
  pose.SetRotation(R::Body, Vector3(6.0f * fall, 0, 22.0f * fall));
  pose.SetRotation(R::Neck, Vector3(Keyed(t, {{0, 0}, {0.35f, -25}, {end * 0.8f, 58}, {end, 60}}), 12.0f * fall, 0));
  pose.SetRotation(R::Head, Vector3(25.0f * fall, 0, 10.0f * fall));
  pose.SetRotation(R::Jaw, Vector3(Keyed(t, {{0, 2}, {0.35f, 40}, {end, 14}}), 0, 0));
  Wings(pose, Keyed(t, {{0, 0}, {0.35f, 30}, {end, -32}}), 14.0f * fall);
  pose.SetRotation(R::Tail, Vector3(8.0f * fall, 18.0f * fall, 0));
  pose.SetRotation(R::Tail2, Vector3(6.0f * fall, 14.0f * fall, 0));
  pose.SetRotation(R::LegFL, Vector3(-50.0f * fall, 0, 0));
  pose.SetRotation(R::LegFR, Vector3(-50.0f * fall, 0, 0));
  pose.SetRotation(R::LegBL, Vector3(45.0f * fall, 0, 0));
  pose.SetRotation(R::LegBR, Vector3(45.0f * fall, 0, 0));
}

}  // namespace
}  // namespace dragon_clips

engine::AnimationClipPtr DragonClips::IdleClip() {
  using namespace dragon_clips;
  return std::make_shared<engine::AnimationClip>(Idle, 2.6f, engine::WrapMode::Loop, IdlePose);
}
engine::AnimationClipPtr DragonClips::ProwlClip() {
  using namespace dragon_clips;
  return std::make_shared<engine::AnimationClip>(Prowl, 1.3f, engine::WrapMode::Loop, ProwlPose);
}
engine::AnimationClipPtr DragonClips::AttackClip() {
  using namespace dragon_clips;
  return std::make_shared<engine::AnimationClip>(Attack, AttackLength, engine::WrapMode::Once, AttackPose);
}
engine::AnimationClipPtr DragonClips::DeathClip() {
  using namespace dragon_clips;
  return std::make_shared<engine::AnimationClip>(Death, DeathLength, engine::WrapMode::ClampForever, DeathPose);
}

void DragonClips::Attach(engine::GameObject& model) {
  auto* animation = model.AddComponent<engine::SimpleAnimation>();
  // IdleClip makes a new clip on each call, so the default clip and the "Idle" added below are
  // separate objects.
  animation->SetDefaultClip(IdleClip());
  for (const auto& clip : {IdleClip(), ProwlClip(), AttackClip(), DeathClip()}) animation->AddClip(clip, clip->Name());
}

}  // namespace larkmoor
