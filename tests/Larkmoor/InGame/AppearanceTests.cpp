/*
 * Checks how a saved character choice becomes a dressed body, from asset paths up to the weapon in
 * its hand. The path test builds strings only; the others share a fixture that registers the art,
 * loads the tables and wires a body with its animation player and changers. On top of that a test
 * makes a PlayerDataRepository and a CharacterLoader, which resolves the saved choice through a
 * ShopUseCase and gets the model placed under the character root. Where a model is expected, a
 * frame is stepped before the results are read.
 */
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
  // Folder, slash, model name and quality suffix are joined in that order. No quality is set here,
  // so "_h" is what a fresh changer uses.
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
  // "default" adds nothing after the base path, while another colour is appended behind an
  // underscore. An empty colour is not treated as "default": character 4 with "" still gets the
  // underscore and ends in "_h_".
  for (auto [character, color, path] :
       {Case{1, "default", "Aoi/Textures/f02_face_00_h"}, Case{3, "red", "Satomi/Textures/f05_face_00_h_red"},
        Case{4, "", "Honoko/Textures/f01_face_00_h_"}}) {
    EXPECT_EQ(CharacterHairChanger::GetCharacterHairTexturePath(character, color), path);
  }
  // An unknown character number throws invalid_argument, unlike the unknown quality above, which
  // throws out_of_range.
  EXPECT_THROW(CharacterHairChanger::GetTexturePath(5), std::invalid_argument);
}

// A player body as the town builds it, dressed from the saved choice by the real tables and art.
struct DressedBodyFixture : ::testing::Test {
  testsupport::TempFolder folder;
  // Declared after folder, so it is destroyed before it and the temp folder outlasts the runtime
  // that was pointed at it.
  engine::Runtime runtime;
  CharacterMasterDataRepository characters;
  ClothesMasterDataRepository clothes;
  HairMasterDataRepository hair;
  ShopMasterDataRepository shop;
  // Members are initialised in declaration order, so this has to stay below the four repositories
  // it is given. It is built while they are still unloaded; SetUp fills them afterwards.
  ShopUseCase shopUseCase{characters, shop, clothes, hair};
  engine::GameObject* body = nullptr;
  CharacterChanger* changer = nullptr;
  CharacterHairChanger* hairChanger = nullptr;
  CharacterAnimationPlayer* player = nullptr;

  void SetUp() override {
    // Comes first, so the data folder is already the temporary one when a test asks for
    // SaveDataManager.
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
    // These links are set by hand and must be in place before a loader uses the changer. Models
    // end up as children of the root, which is why the tests count its children.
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
  // The count is taken after a frame has run, so the first model need not be gone the moment the
  // second load returns.
  runtime.Step();
  EXPECT_EQ(changer->_characterRoot->ChildCount(), 1u);
  auto animations = body->GetComponents<engine::SimpleAnimation>();
  // Models are replaced but animation components add up: two loads leave two on the body. The
  // player therefore has to move on to the later one, and the states are looked up there.
  ASSERT_EQ(animations.size(), 2u);
  EXPECT_EQ(player->GetSimpleAnimation(), animations[1]) << "the player uses the newest";
  for (const char* state : {"f02_idle_00", "f02_walk_00", "f02_run_00", "f02_punch_20"}) {
    EXPECT_NE(animations[1]->GetState(state), nullptr) << state;
  }
  // The hair of the model that is left carries the saved colour's texture.
  auto* renderer = hairChanger->Renderer();
  ASSERT_NE(renderer, nullptr);
  // A renderer kept from the first load would not be under the root any more, so this shows that
  // the hair changer followed the replacement.
  EXPECT_TRUE(renderer->GetGameObject().GetTransform().IsChildOf(*changer->_characterRoot));
  // Stays false when no material uses the hair shader, so a model without one fails too. With
  // several such materials the last one decides.
  bool hairTextured = false;
  for (auto& material : renderer->Materials()) {
    if (material->ShaderName() == CharacterHairChanger::HairShaderName)
      hairTextured = material->MainTexture() != nullptr;
  }
  EXPECT_TRUE(hairTextured);
  EXPECT_EQ(body->GetTransform().FindDeep("LeftHanditem_Null") != nullptr, true);
}

// A known character is kept even if the clothes don't fit: {2, 24, 5} gives character 2's own m01
// model, not the f02 one that clothes 24 belong to. An unknown character such as 77 falls back to
// f02_blazer_000, whatever clothes were saved with it. An unknown hair colour leaves the model as
// it is.
TEST_F(DressedBodyFixture, ASelectionTheTablesLackShowsTheNearestOneAndIsKept) {
  PlayerDataRepository repository(*SaveDataManager::Instance());
  engine::LogCapture log;
  struct Case {
    PlayerData saved;
    const char* model;
  };
  // Unknown clothes, another character's clothes, an unknown character, an unknown hair colour.
  for (const Case& c : {Case{{1, 99999, 0}, "f02_blazer_000_h"}, Case{{2, 24, 5}, "m01_blazer_100_h"},
                        Case{{77, 109, 1}, "f02_blazer_000_h"}, Case{{1, 24, 4242}, "f02_blazer_000_h"}}) {
    SCOPED_TRACE(c.model);
    repository.SavePlayerData(c.saved);
    CharacterLoader loader(repository, *changer, shopUseCase, *hairChanger);
    // Cleared after the save, so the warning counted below comes from the two loads. The body is
    // carried over from case to case, so a single child also means that the previous case's model
    // has gone.
    log.Clear();
    EXPECT_TRUE(loader.LoadLastSelectedCharacter(engine::math::Identity()));
    EXPECT_TRUE(loader.LoadLastSelectedCharacter(engine::math::Identity()));
    runtime.Step();
    ASSERT_EQ(changer->_characterRoot->ChildCount(), 1u);
    EXPECT_EQ(changer->_characterRoot->Children().front()->GetGameObject().Name(), c.model);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << "one line, however often it is shown";
    EXPECT_EQ(repository.LoadPlayerData(), c.saved) << "the save is left as it is";
  }
}

TEST_F(DressedBodyFixture, TablesWithoutEvenTheDefaultsChangeNothing) {
  PlayerDataRepository repository(*SaveDataManager::Instance());
  repository.SavePlayerData(PlayerData{1, 99999, 0});
  CharacterMasterDataRepository noCharacters("Test/NoSuchTable");
  ShopUseCase empty{noCharacters, shop, clothes, hair};
  // The selection is the one that fell back successfully in the test above. Here the character
  // table is replaced by one on which Load is not called, so no default character can be found and
  // the load reports false without adding a model.
  CharacterLoader loader(repository, *changer, empty, *hairChanger);
  EXPECT_FALSE(loader.LoadLastSelectedCharacter(engine::math::Identity()));
  EXPECT_EQ(changer->_characterRoot->ChildCount(), 0u);
}

TEST_F(DressedBodyFixture, WeaponArrivesTwoFramesAfterInitialize) {
  PlayerDataRepository repository(*SaveDataManager::Instance());
  repository.Load();
  CharacterLoader loader(repository, *changer, shopUseCase, *hairChanger);
  // The body has to be dressed first, because the weapon is hung on a node that comes with the
  // model.
  loader.LoadLastSelectedCharacter(engine::math::Identity());
  CharacterStateMachine machine;
  auto* equipment = body->AddComponent<CharacterEquipment>();
  auto* initializer = body->AddComponent<CharacterInitializer>();
  initializer->_characterEquipment = equipment;
  initializer->Construct(machine);
  // Runs before Initialize and so does not count towards the two frames: after the next step the
  // weapon is still null, after the one following it is there.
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
