#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Animation/SimpleAnimation.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Render/SkinnedMeshRenderer.h"
#include "Larkmoor/Art/ArtRegistry.h"
#include "Larkmoor/Common/MasterData/MasterDataLoader.h"
#include "Larkmoor/Common/MasterData/ShopUseCase.h"
#include "Larkmoor/Common/PlayerData/PlayerDataRepository.h"
#include "Larkmoor/InGame/Appearance/CharacterChanger.h"
#include "Larkmoor/InGame/Appearance/CharacterHairChanger.h"
#include "Larkmoor/InGame/Appearance/CharacterLoader.h"
#include "Larkmoor/InGame/Character/CharacterAnimationPlayer.h"
#include "Larkmoor/InGame/Character/CharacterEquipment.h"
#include "Larkmoor/InGame/Character/CharacterInitializer.h"
#include "Larkmoor/InGame/Character/CharacterStateMachine.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "tests/Support/TempFolder.h"

namespace larkmoor {
namespace {

TEST(CharacterAppearancePaths, ModelAndHairPathsAreBuiltFromTheTables) {
  engine::Runtime runtime;
  auto* changer = engine::GameObject::Create("Body")->AddComponent<CharacterChanger>();
  EXPECT_EQ(changer->ModelPath("Aoi/Models Mecanim", "f02_blazer_000"), "Aoi/Models Mecanim/f02_blazer_000_h");
  EXPECT_EQ(CharacterChanger::GetModelQualitySuffix(CharacterChanger::ModelQuality::Low), "_l");
  EXPECT_THROW(CharacterChanger::GetModelQualitySuffix(static_cast<CharacterChanger::ModelQuality>(3)),
               std::out_of_range);
  EXPECT_EQ(changer->GetAnimationControllerPath(), "Animations/AoiThirdPersonAnimatorController");

  struct Case {
    int character;
    const char* color;
    const char* path;
  };
  for (auto [character, color, path] : {Case{1, "default", "Aoi/Textures/f02_face_00_h"},
                                        Case{3, "red", "Satomi/Textures/f05_face_00_h_red"},
                                        Case{4, "", "Honoko/Textures/f01_face_00_h_"}}) {
    EXPECT_EQ(CharacterHairChanger::GetCharacterHairTexturePath(character, color), path);
  }
  EXPECT_THROW(CharacterHairChanger::GetTexturePath(5), std::invalid_argument);
}

// A player body as the town builds it, dressed from the saved choice by the real tables and art.
struct DressedBodyFixture : ::testing::Test {
  testsupport::TempFolder folder;
  engine::Runtime runtime;
  CharacterMasterDataRepository characters;
  ClothesMasterDataRepository clothes;
  HairMasterDataRepository hair;
  ShopMasterDataRepository shop;
  ShopUseCase shopUseCase{characters, shop, clothes, hair};
  engine::GameObject* body = nullptr;
  CharacterChanger* changer = nullptr;
  CharacterHairChanger* hairChanger = nullptr;
  CharacterAnimationPlayer* player = nullptr;

  void SetUp() override {
    runtime.GetService<engine::PlatformSettings>().dataFolder = folder.Path();
    RegisterArt(runtime);
    characters.Load();
    clothes.Load();
    hair.Load();
    shop.Load();
    body = engine::GameObject::Create("Player");
    auto* root = engine::GameObject::Create("CharacterRoot", &body->GetTransform());
    player = body->AddComponent<CharacterAnimationPlayer>();
    hairChanger = body->AddComponent<CharacterHairChanger>();
    changer = body->AddComponent<CharacterChanger>();
    changer->_characterRoot = &root->GetTransform();
    changer->_characterAnimationPlayer = player;
    changer->_characterHairChanger = hairChanger;
  }
};

TEST_F(DressedBodyFixture, LoadingTwiceLeavesOneModelAndTwoAnimationComponents) {
  PlayerDataRepository repository(*SaveDataManager::Instance());
  repository.Load();
  CharacterLoader loader(repository, *changer, shopUseCase, *hairChanger);
  ASSERT_TRUE(loader.LoadLastSelectedCharacter(engine::math::Identity()));
  ASSERT_TRUE(loader.LoadLastSelectedCharacter(engine::math::Identity()));
  runtime.Step();
  EXPECT_EQ(changer->_characterRoot->ChildCount(), 1u);
  auto animations = body->GetComponents<engine::SimpleAnimation>();
  ASSERT_EQ(animations.size(), 2u);
  EXPECT_EQ(player->GetSimpleAnimation(), animations[1]) << "the player uses the newest";
  for (const char* state : {"f02_idle_00", "f02_walk_00", "f02_run_00", "f02_punch_20"}) {
    EXPECT_NE(animations[1]->GetState(state), nullptr) << state;
  }
  // The hair of the model that is left carries the saved colour's texture.
  auto* renderer = hairChanger->Renderer();
  ASSERT_NE(renderer, nullptr);
  EXPECT_TRUE(renderer->GetGameObject().GetTransform().IsChildOf(*changer->_characterRoot));
  bool hairTextured = false;
  for (auto& material : renderer->Materials()) {
    if (material->ShaderName() == CharacterHairChanger::HairShaderName) hairTextured = material->MainTexture() != nullptr;
  }
  EXPECT_TRUE(hairTextured);
  EXPECT_EQ(body->GetTransform().FindDeep("LeftHanditem_Null") != nullptr, true);
}

TEST_F(DressedBodyFixture, MissingRowsChangeNothing) {
  PlayerDataRepository repository(*SaveDataManager::Instance());
  repository.SavePlayerData(PlayerData{1, 99999, 0});
  CharacterLoader loader(repository, *changer, shopUseCase, *hairChanger);
  EXPECT_FALSE(loader.LoadLastSelectedCharacter(engine::math::Identity()));
  EXPECT_EQ(changer->_characterRoot->ChildCount(), 0u);
}

TEST_F(DressedBodyFixture, WeaponArrivesTwoFramesAfterInitialize) {
  PlayerDataRepository repository(*SaveDataManager::Instance());
  repository.Load();
  CharacterLoader loader(repository, *changer, shopUseCase, *hairChanger);
  loader.LoadLastSelectedCharacter(engine::math::Identity());
  CharacterStateMachine machine;
  auto* equipment = body->AddComponent<CharacterEquipment>();
  auto* initializer = body->AddComponent<CharacterInitializer>();
  initializer->_characterEquipment = equipment;
  initializer->Construct(machine);
  runtime.Step();
  initializer->Initialize();
  runtime.Step();
  EXPECT_EQ(equipment->Weapon(), nullptr);
  runtime.Step();
  ASSERT_NE(equipment->Weapon(), nullptr);
  EXPECT_EQ(initializer->GetLoadState(), CharacterInitializer::LoadState::Done);
  EXPECT_EQ(equipment->Weapon()->GetTransform().Parent()->Name(), "LeftHanditem_Null");
  EXPECT_FLOAT_EQ(equipment->Weapon()->GetTransform().LocalScale().x, 0.3f);
}

}  // namespace
}  // namespace larkmoor
