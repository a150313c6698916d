/*
 * Checks the hair textures, the animation clips and controllers, and the weapon prefab. Texture
 * paths come from two sides, the Hair table and the stems the hair changer gives for ids 1 to 4,
 * and whatever either side asks for has to load. The pose test does not step the runtime: it calls
 * Play, then Sample to pose the model, and reads bone positions straight afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SimpleAnimation.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/TextureLoader.h"
#include "Larkmoor/Art/CharacterAnimationTemplate.h"
#include "Larkmoor/InGame/Appearance/CharacterHairChanger.h"
#include "tests/Larkmoor/Art/ArtFixture.h"

namespace larkmoor {
namespace {

using testing::ArtTest;

/// The hair texture stems of the four characters.
std::vector<std::string> Stems() {
  std::vector<std::string> stems;
  // The stems come from the hair changer itself, so a change to its naming is tested against the
  // textures at once.
  for (int id = 1; id <= 4; ++id) stems.push_back(CharacterHairChanger::GetTexturePath(id));
  return stems;
}

// Sums the three channels of the pixel in the middle column, so with channels from 0 to 1 the
// result runs from 0 to 3. The row must lie between 0 and Height() - 1.
float Brightness(const engine::Texture& t, int row) {
  const engine::Color c = t.GetPixel(t.Width() / 2, row);
  return c.r + c.g + c.b;
}

TEST_F(ArtTest, EveryHairRowDefaultAndRandomColourHasATexture) {
  std::vector<std::string> paths;
  for (const auto& row : Rows("Hair")) paths.push_back(row["path"].get<std::string>());
  ASSERT_GE(paths.size(), 13u);
  // Each stem adds its default and three colours, so four stems add 16 paths to the 13 or more
  // from the table. A path found on both sides is loaded twice, which does no harm.
  for (const std::string& stem : Stems()) {
    paths.push_back(stem + "_h");
    // The hair changer's random pick.
    for (const char* color : {"red", "yellow", "green"}) paths.push_back(stem + "_h_" + color);
  }
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    auto texture = engine::Resources::Load<engine::Texture>(path);
    ASSERT_NE(texture, nullptr);
    // A gradient with a gloss band near the crown: brighter there than at the tips.
    const int bandRow = static_cast<int>(0.16f * static_cast<float>(texture->Height() - 1));
    // In a texture 256 high the band row is 0.16 * 255 = 40.8, cut to 40, and the tips are row
    // 255. The margin of 0.3 is on the sum, about 0.1 a channel.
    EXPECT_GT(Brightness(*texture, bandRow), Brightness(*texture, texture->Height() - 1) + 0.3f);
    EXPECT_GT(Brightness(*texture, bandRow), Brightness(*texture, 0));
  }
}

TEST_F(ArtTest, HairColoursDifferAndUnknownOnesGiveNothing) {
  auto red = engine::Resources::Load<engine::Texture>("Satomi/Textures/f05_face_00_h_red");
  auto green = engine::Resources::Load<engine::Texture>("Satomi/Textures/f05_face_00_h_green");
  ASSERT_NE(red, nullptr);
  ASSERT_NE(green, nullptr);
  // Reads the same pixel in both pictures, so the gradient plays no part and only the tint
  // differs. The textures must be more than 100 rows high.
  EXPECT_GT(red->GetPixel(0, 100).r, green->GetPixel(0, 100).r);
  EXPECT_LT(red->GetPixel(0, 100).g, green->GetPixel(0, 100).g);
  // A hair id whose row is missing asks for the stem with "_h_" and nothing after it.
  for (const char* path : {"Aoi/Textures/f02_face_00_h_", "Aoi/Textures/f02_face_00_h_plaid",
                           "Aoi/Textures/f02_face_00", "Nobody/Textures/f02_face_00_h"}) {
    // The paths fail in different ways: an empty colour, an unknown colour, no "_h", and a folder
    // that does not exist. Each has to give null, not some default hair.
    EXPECT_EQ(engine::Resources::Load<engine::Texture>(path), nullptr) << path;
  }
}

TEST_F(ArtTest, HairTexturesAlsoLoadThroughTheEnginesPngLoader) {
  // A window's renderer registers the plain PNG loader after the art; the hair pictures are
  // baked files, so the hair changer finds them whichever loader answers.
  const std::filesystem::path folder = LARKMOOR_SOURCE_ASSETS;
  // Looks on the disk, past the resource system: a successful Load alone would not tell a baked
  // file from a picture made in memory.
  ASSERT_TRUE(std::filesystem::exists(folder / "Aoi/Textures/f02_face_00_h_red.png"));
  engine::RegisterTextureLoader(engine::Resources::Registry());
  for (const auto& row : Rows("Hair")) {
    EXPECT_NE(engine::Resources::Load<engine::Texture>(row["path"].get<std::string>()), nullptr) << row["path"];
  }
  for (const std::string& stem : Stems()) {
    EXPECT_NE(engine::Resources::Load<engine::Texture>(stem + "_h"), nullptr) << stem;
    EXPECT_NE(engine::Resources::Load<engine::Texture>(stem + "_h_green"), nullptr) << stem;
  }
}

TEST_F(ArtTest, AnimationTemplateHasTheFourStatesWithTheirWrapModes) {
  engine::GameObject* object = Spawn("Animations/Aoi/CharacterAnimation");
  ASSERT_NE(object, nullptr);
  auto* animation = object->GetComponent<engine::SimpleAnimation>();
  ASSERT_NE(animation, nullptr);
  ASSERT_NE(animation->DefaultClip(), nullptr);
  EXPECT_EQ(animation->DefaultClip()->Name(), "f02_idle_00");
  const std::pair<const char*, engine::WrapMode> states[] = {{"f02_idle_00", engine::WrapMode::Loop},
                                                             {"f02_walk_00", engine::WrapMode::Loop},
                                                             {"f02_run_00", engine::WrapMode::Loop},
                                                             {"f02_punch_20", engine::WrapMode::Once}};
  // Only the names are checked on the component. The wrap modes are compared further down, on the
  // clips that carry them.
  for (const auto& [name, mode] : states) {
    auto* state = animation->GetState(name);
    ASSERT_NE(state, nullptr) << name;
  }
  // A set, so clips sharing a name count once: the size of 4 at the end needs four distinct names.
  std::set<std::string> clipNames;
  for (const auto& clip : CharacterAnimationTemplate::Clips()) {
    clipNames.insert(clip->Name());
    for (const auto& [name, mode] : states) {
      if (clip->Name() == name) {
        EXPECT_EQ(clip->GetWrapMode(), mode) << name;
      }
    }
    if (clip->Name() == "f02_punch_20") {
      EXPECT_GE(clip->Length(), 0.6f);
      EXPECT_LE(clip->Length(), 0.8f);
    }
  }
  EXPECT_EQ(clipNames.size(), 4u);
}

TEST_F(ArtTest, OnAModelThePunchEndsByItselfAndTheWalkSwingsArmsAgainstLegs) {
  engine::GameObject* model = Spawn("Aoi/Models Mecanim/f02_blazer_000_h");
  auto* animation = model->AddComponent<engine::SimpleAnimation>();
  // Each clip is added under its own name, which is what Play and IsPlaying are given below.
  for (const auto& clip : CharacterAnimationTemplate::Clips()) animation->AddClip(clip, clip->Name());

  ASSERT_TRUE(animation->Play("f02_punch_20"));
  // The test above keeps the punch between 0.6 and 0.8 long, so 0.3 falls inside it and the later
  // Sample(1.0) past its end. A much shorter or longer punch would need other times here.
  animation->Sample(0.3f);
  EXPECT_TRUE(animation->IsPlaying("f02_punch_20"));
  // Mid-strike the left fist is well in front of the body.
  engine::Transform* hand = model->GetTransform().FindDeep("LeftHand");
  EXPECT_GT(hand->Position().z, 0.2f);
  animation->Sample(1.0f);
  EXPECT_FALSE(animation->IsPlaying("f02_punch_20"));

  ASSERT_TRUE(animation->Play("f02_walk_00"));
  animation->Sample(0.9f / 4.0f);
  const float leftHand = model->GetTransform().FindDeep("LeftHand")->Position().z;
  const float leftFoot = model->GetTransform().FindDeep("LeftLowerLeg")->Position().z;
  // A negative product means opposite signs: a hand at 0.2 and a foot at -0.1 give -0.02, while
  // both in front or both behind give a positive number. This holds only while the body stands at
  // z = 0.
  EXPECT_LT(leftHand * leftFoot, 0.0f) << "the left arm swings against the left leg";
}

TEST_F(ArtTest, ControllersResolveForBothPathsOnly) {
  for (const char* path : {"Animations/AoiThirdPersonAnimatorController", "Animations/ThirdPersonAnimatorController"}) {
    auto controller = engine::Resources::Load<engine::RuntimeAnimatorController>(path);
    ASSERT_NE(controller, nullptr) << path;
    // The controller's name is the whole path it was asked for, not just the last part.
    EXPECT_EQ(controller->name, path);
    EXPECT_EQ(controller->clips.size(), 4u);
  }
  EXPECT_EQ(engine::Resources::Load<engine::RuntimeAnimatorController>("Animations/Nothing"), nullptr);
}

TEST_F(ArtTest, WeaponIsATriggerTaggedAttack) {
  engine::GameObject* weapon = Spawn("Equipment/Weapon/WeaponKnuckle");
  ASSERT_NE(weapon, nullptr);
  EXPECT_TRUE(weapon->CompareTag("Attack"));
  auto* collider = weapon->GetComponent<engine::BoxCollider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_TRUE(collider->IsTrigger());
  // At the equipment's scale of 0.3 it is about a fist wide.
  EXPECT_NEAR(collider->Size().x * 0.3f, 0.14f, 0.04f);
}

}  // namespace
}  // namespace larkmoor
