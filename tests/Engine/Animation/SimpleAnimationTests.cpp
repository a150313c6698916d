#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/HumanoidClips.h"
#include "Engine/Animation/SimpleAnimation.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"

namespace engine::testing {
namespace {

// A clip that turns "LeftArm" to a fixed angle about X.
AnimationClipPtr Hold(const std::string& name, float degrees, float length = 1.0f, WrapMode mode = WrapMode::Loop) {
  return std::make_shared<AnimationClip>(name, length, mode, [degrees](float, Pose& pose) {
    pose.SetRotation("LeftArm", math::AngleAxis(degrees, math::Right));
  });
}

float ArmAngle(const Transform& arm, const Quaternion& rest) {
  return math::Angle(rest, arm.LocalRotation());
}

class SimpleAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _body = GameObject::Create("Body");
    GameObject* model = GameObject::Create("Model", &_body->GetTransform());
    GameObject* spine = GameObject::Create("Spine", &model->GetTransform());
    GameObject* arm = GameObject::Create("LeftArm", &spine->GetTransform());
    arm->GetTransform().SetLocalPosition({-0.3f, 0.5f, 0});
    _rest = math::AngleAxis(10.0f, math::Up);
    arm->GetTransform().SetLocalRotation(_rest);
    _arm = &arm->GetTransform();
    GameObject* foreArm = GameObject::Create("LeftForeArm", &arm->GetTransform());
    foreArm->GetTransform().SetLocalPosition({0, -0.3f, 0});
    GameObject* hand = GameObject::Create("LeftHand", &foreArm->GetTransform());
    hand->GetTransform().SetLocalPosition({0, -0.3f, 0});
    _hand = &hand->GetTransform();
    _animation = _body->AddComponent<SimpleAnimation>();
  }
  Runtime _runtime;
  GameObject* _body = nullptr;
  Transform* _arm = nullptr;
  Transform* _hand = nullptr;
  Quaternion _rest;
  SimpleAnimation* _animation = nullptr;
};

TEST_F(SimpleAnimationTest, CrossFadeReportsPlayingUntilItsClipEnds) {
  _animation->AddClip(HumanoidClips::Idle("f02_idle_00"), "f02_idle_00");
  _animation->AddClip(HumanoidClips::Punch("f02_punch_20", 0.8f), "f02_punch_20");
  _animation->CrossFade("f02_idle_00", 0.5f);
  _runtime.StepFrames(10);
  _animation->CrossFade("f02_punch_20", 0.5f);
  EXPECT_TRUE(_animation->IsPlaying("f02_punch_20"));
  // 0.8 s is 24 frames at 30 a second.
  for (int frame = 1; frame <= 23; ++frame) {
    _runtime.Step();
    ASSERT_TRUE(_animation->IsPlaying("f02_punch_20")) << frame;
    // The idle state fades out over the 0.5 s (15 frames) and then stops.
    EXPECT_EQ(_animation->IsPlaying("f02_idle_00"), frame < 15) << frame;
  }
  _runtime.StepFrames(2);
  EXPECT_FALSE(_animation->IsPlaying("f02_punch_20"));
  EXPECT_FALSE(_animation->IsPlaying());
  // With nothing playing the arm is back at rest.
  EXPECT_NEAR(ArmAngle(*_arm, _rest), 0.0f, 0.01f);
}

TEST_F(SimpleAnimationTest, PosesAreWeightedByTheFadeOnTopOfTheRestPose) {
  _animation->AddClip(Hold("Down", 0.0f), "Down");
  _animation->AddClip(Hold("Up", -90.0f), "Up");
  ASSERT_TRUE(_animation->Play("Down"));
  _animation->Sample(0.1f);
  EXPECT_NEAR(ArmAngle(*_arm, _rest), 0.0f, 0.01f);
  _animation->CrossFade("Up", 1.0f);
  _animation->Sample(0.5f);
  EXPECT_NEAR(ArmAngle(*_arm, _rest), 45.0f, 0.5f);
  _animation->Sample(0.5f);
  EXPECT_NEAR(ArmAngle(*_arm, _rest), 90.0f, 0.5f);
  EXPECT_FALSE(_animation->IsPlaying("Down"));
  // The offset is applied after the rest rotation: the hand ends up in front.
  EXPECT_GT(_hand->Position().z, 0.5f);

  // Fading in from nothing starts at the rest pose (rotations blend along the chord, so a
  // quarter weight gives a little less than a quarter of the angle).
  _animation->Stop();
  _animation->Sample(0.0f);
  _animation->CrossFade("Up", 1.0f);
  _animation->Sample(0.25f);
  EXPECT_NEAR(ArmAngle(*_arm, _rest), 22.5f, 1.5f);
}

TEST_F(SimpleAnimationTest, StatesDefaultClipAndMissingNames) {
  GameObject* other = GameObject::Create("Other");
  other->SetActive(false);
  auto* animation = other->AddComponent<SimpleAnimation>();
  animation->SetDefaultClip(Hold("Wave", -45.0f));
  animation->AddClip(Hold("A", 0.0f), "A");
  animation->AddClip(Hold("B", 0.0f), "B");
  std::vector<std::string> names;
  for (auto* state : animation->GetStates()) names.push_back(state->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Default", "A", "B"}));
  other->SetActive(true);
  EXPECT_TRUE(animation->IsPlaying(SimpleAnimation::DefaultStateName));

  LogCapture log;
  animation->CrossFade("Missing", 0.5f);
  EXPECT_TRUE(animation->IsPlaying(SimpleAnimation::DefaultStateName));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_FALSE(animation->IsPlaying("Missing"));

  // Cross-fading to a state already playing keeps its time.
  animation->CrossFade("A", 0.2f);
  animation->Sample(0.6f);
  animation->CrossFade("A", 0.2f);
  EXPECT_NEAR(animation->GetState("A")->Time(), 0.6f, 1e-5f);
}

TEST_F(SimpleAnimationTest, WrapModesDecideWhenAStateEnds) {
  struct Case {
    WrapMode mode;
    bool playingAfterTwoLengths;
  };
  for (const Case& c : {Case{WrapMode::Once, false}, Case{WrapMode::Loop, true}, Case{WrapMode::PingPong, true},
                        Case{WrapMode::ClampForever, true}}) {
    AnimationMixer mixer;
    mixer.AddState(Hold("Clip", 10.0f, 0.5f, c.mode), "Clip");
    ASSERT_TRUE(mixer.Play("Clip"));
    mixer.Update(0.4f);
    EXPECT_TRUE(mixer.IsPlaying("Clip"));
    mixer.Update(0.6f);
    EXPECT_EQ(mixer.IsPlaying("Clip"), c.playingAfterTwoLengths) << static_cast<int>(c.mode);
  }
}

TEST_F(SimpleAnimationTest, ADefaultClipGivenAfterTheComponentWasAddedPlaysWhenItStarts) {
  // As a model's loader does it: the component first (enabled with nothing to play), the clips
  // afterwards. It plays the default from its first frame, unless told not to or asked for
  // another state before it started.
  struct Case {
    bool playAutomatically;
    const char* askedFor;
    const char* playing;
  };
  for (const Case& c : {Case{true, nullptr, "Default"}, Case{false, nullptr, nullptr}, Case{true, "Up", "Up"}}) {
    GameObject* body = GameObject::Create("Late");
    GameObject::Create("LeftArm", &body->GetTransform());
    auto* animation = body->AddComponent<SimpleAnimation>();
    animation->SetPlayAutomatically(c.playAutomatically);
    animation->SetDefaultClip(Hold("Idle", -30.0f));
    animation->AddClip(Hold("Up", -90.0f), "Up");
    EXPECT_FALSE(animation->IsPlaying());
    if (c.askedFor) animation->Play(c.askedFor);
    _runtime.Step();
    EXPECT_EQ(animation->IsPlaying(), c.playing != nullptr) << c.playAutomatically;
    if (c.playing) {
      EXPECT_TRUE(animation->IsPlaying(c.playing)) << c.playing;
    }
    if (c.playing && std::string(c.playing) == "Default") {
      EXPECT_NEAR(math::Angle(Quaternion(1, 0, 0, 0), body->GetTransform().Find("LeftArm")->LocalRotation()), 30.0f,
                  0.5f);
    }
  }
}

TEST_F(SimpleAnimationTest, TheNewestOfTwoComponentsWinsAndTheRestPoseHolds) {
  // The character loader adds a component per load; the newest one drives the model. (The older
  // one is told not to play its default, which it would once it starts.)
  _animation->SetPlayAutomatically(false);
  _animation->SetDefaultClip(Hold("Idle", -30.0f));
  auto* newest = _body->AddComponent<SimpleAnimation>();
  newest->AddClip(Hold("Up", -90.0f), "Up");
  newest->Play("Up");
  _runtime.StepFrames(5);
  EXPECT_NEAR(ArmAngle(*_arm, _rest), 90.0f, 0.5f);
  newest->Stop();
  _runtime.StepFrames(5);
  EXPECT_NEAR(ArmAngle(*_arm, _rest), 0.0f, 0.5f);
}

TEST_F(SimpleAnimationTest, HumanoidClipsSwingLimbsAndPunchForward) {
  Pose pose;
  HumanoidClips::Walk("Walk", 1.0f)->Sample(0.25f, pose);
  const Vector3 left = math::EulerAngles(pose.Find(humanoid::LeftLeg)->rotation);
  const Vector3 right = math::EulerAngles(pose.Find(humanoid::RightLeg)->rotation);
  // A quarter of a stride: the left leg forward (negative about X), the right one back.
  EXPECT_NEAR(math::DeltaAngle(0.0f, left.x), -28.0f, 0.5f);
  EXPECT_NEAR(math::DeltaAngle(0.0f, right.x), 28.0f, 0.5f);

  auto punch = HumanoidClips::Punch("Punch", 0.8f);
  EXPECT_EQ(punch->GetWrapMode(), WrapMode::Once);
  _animation->AddClip(punch, "Punch");
  const float restZ = _hand->Position().z;
  _animation->Play("Punch");
  _animation->Sample(0.38f);
  EXPECT_GT(_hand->Position().z, restZ + 0.5f);

  Animator* animator = _body->AddComponent<Animator>();
  animator->SetRuntimeAnimatorController("Animations/AoiThirdPersonAnimatorController");
  auto avatar = std::make_shared<Avatar>();
  avatar->name = "f02Avatar";
  animator->SetAvatar(avatar);
  EXPECT_EQ(animator->GetRuntimeAnimatorController()->name, "Animations/AoiThirdPersonAnimatorController");
  EXPECT_EQ(animator->GetAvatar()->name, "f02Avatar");
}

}  // namespace
}  // namespace engine::testing
