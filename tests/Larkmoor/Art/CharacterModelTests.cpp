/*
 * Spawns character models by resource path and checks their skeletons, materials, size, triangle
 * counts and colours. Most paths are built from the packaged Character and Clothes tables, so a
 * new row is covered without touching the code. The fixture's SetUp registers the art against the
 * packaged looks file. The one test that needs other looks discards that runtime, adds a folder
 * holding an edited copy and calls RegisterArt again, in that order, so the copy can be found
 * while the art registers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/HumanoidClips.h"
#include "Engine/Core/Debug.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SkinnedMeshRenderer.h"
#include "Larkmoor/Art/CharacterModel.h"
#include "tests/Larkmoor/Art/ArtFixture.h"
#include "tests/Support/TempFolder.h"

namespace larkmoor {
namespace {

using testing::ArtTest;

// Counts the root itself and everything below it. A count tells one bone from two of the same
// name, which FindDeep cannot, since it hands back a single transform.
int CountNamed(const engine::Transform& root, const std::string& name) {
  int count = root.Name() == name ? 1 : 0;
  for (engine::Transform* child : root.Children()) count += CountNamed(*child, name);
  return count;
}

/// Every character x clothes row of the packaged tables, at the three detail levels, plus the
/// appearance loader's test models.
std::vector<std::string> ExpectedModelPaths() {
  std::vector<std::string> paths;
  for (const auto& clothes : ArtTest::Rows("Clothes")) {
    for (const auto& character : ArtTest::Rows("Character")) {
      // Read as double because the JSON library converts any number to it: an id written 1 matches
      // one written 1.0.
      if (character["id"].get<double>() != clothes["characterId"].get<double>()) continue;
      for (const char* suffix : {"_h", "_m", "_l"}) {
        // A character path "Aoi/Models Mecanim" with a clothes path "f02_blazer_000" gives
        // "Aoi/Models Mecanim/f02_blazer_000_h", then the same with _m and _l.
        paths.push_back(character["path"].get<std::string>() + "/" + clothes["path"].get<std::string>() + suffix);
      }
    }
  }
  // A path the tables also produce is simply checked twice.
  paths.insert(paths.end(), {"Aoi/Models Mecanim/f02_blazer_000_l", "Aoi/Models Mecanim/f02_schoolwear_000_h",
                             "Taichi/Models Mecanim/m01_blazer_100_l"});
  return paths;
}

TEST_F(ArtTest, EveryCharacterClothesAndDetailLevelIsADrawableModel) {
  const auto paths = ExpectedModelPaths();
  // At least 66 paths. Without this floor, tables whose ids no longer match would leave just the
  // three fixed paths, and the loop would pass having tested almost nothing.
  ASSERT_GE(paths.size(), 22u * 3u) << "the packaged tables could not be read";
  const std::vector<std::string_view> parts = {
      engine::humanoid::Hips,         engine::humanoid::Spine,        engine::humanoid::Head,
      engine::humanoid::LeftArm,      engine::humanoid::LeftForeArm,  engine::humanoid::RightArm,
      engine::humanoid::RightForeArm, engine::humanoid::LeftLeg,      engine::humanoid::LeftLowerLeg,
      engine::humanoid::RightLeg,     engine::humanoid::RightLowerLeg};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    engine::GameObject* model = Spawn(path);
    ASSERT_NE(model, nullptr);
    engine::Transform& root = model->GetTransform();
    EXPECT_EQ(CountNamed(root, "LeftHanditem_Null"), 1);
    engine::Transform* anchor = root.FindDeep("LeftHanditem_Null");
    ASSERT_NE(anchor, nullptr);
    EXPECT_TRUE(anchor->IsChildOf(*root.FindDeep("LeftHand"))) << "the weapon must follow the left hand";
    for (std::string_view part : parts) EXPECT_EQ(CountNamed(root, std::string(part)), 1) << part;

    auto* skinned = model->GetComponentInChildren<engine::SkinnedMeshRenderer>();
    ASSERT_NE(skinned, nullptr);
    const auto& materials = skinned->Materials();
    // Asserted, not expected, because the slot values index this list in the lines that follow.
    ASSERT_EQ(materials.size(), static_cast<std::size_t>(CharacterMaterialSlot::Count));
    EXPECT_EQ(materials[CharacterMaterialSlot::Hair]->ShaderName(), "Toon/Hair");
    EXPECT_NE(materials[CharacterMaterialSlot::Hair]->MainTexture(), nullptr);
    // The Hair slot was checked above; counting over the whole list also proves that no other slot
    // uses the hair shader.
    int hairMaterials = 0;
    for (const auto& material : materials) hairMaterials += material->ShaderName() == "Toon/Hair" ? 1 : 0;
    EXPECT_EQ(hairMaterials, 1);
    // One sub-mesh per material and a live bone for every vertex, or parts would not move.
    const auto& mesh = *skinned->SharedMesh();
    EXPECT_EQ(mesh.SubMeshes().size(), materials.size());
    ASSERT_EQ(mesh.BoneIndices().size(), mesh.Vertices().size());
    // ASSERT stops at the first bad index instead of printing one failure per vertex.
    for (std::uint8_t bone : mesh.BoneIndices()) ASSERT_LT(bone, skinned->Bones().size());
    for (const auto& bone : skinned->Bones()) EXPECT_NE(bone.Get(), nullptr);

    auto* animator = model->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->GetAvatar(), nullptr);
    EXPECT_TRUE(animator->GetAvatar()->isHuman);
    // Each body goes before the next is spawned, so the models of sixty-odd paths do not pile up
    // in the runtime.
    engine::Object::DestroyImmediate(model);
  }
}

TEST_F(ArtTest, ModelsStandOnTheirOriginAtAPhoneFriendlySize) {
  engine::GameObject* model = Spawn("Aoi/Models Mecanim/f02_blazer_000_h");
  ASSERT_NE(model, nullptr);
  // Measures the vertices as Skin returns them, with the bones applied, not the stored mesh, so a
  // skeleton that lifts or stretches the body is noticed too.
  std::vector<engine::MeshVertex> skinned;
  model->GetComponentInChildren<engine::SkinnedMeshRenderer>()->Skin(skinned);
  // Starting values beyond any real height: the first vertex replaces both. With no vertices low
  // stays at 1e9 and the check against 0 fails.
  float low = 1e9f, high = -1e9f;
  for (const auto& v : skinned) {
    low = std::min(low, v.position.y);
    high = std::max(high, v.position.y);
  }
  EXPECT_NEAR(low, 0.0f, 0.02f);
  EXPECT_GT(high, 1.4f);
  EXPECT_LT(high, 1.8f);
}

// Three indices make a triangle, so 2100 indices count as 700. The comparisons are strict: two
// levels sharing one mesh would fail.
TEST_F(ArtTest, LowerDetailLevelsHaveFewerTriangles) {
  auto triangles = [&](const std::string& path) {
    engine::GameObject* model = Spawn(path);
    return model->GetComponentInChildren<engine::SkinnedMeshRenderer>()->SharedMesh()->Indices().size() / 3;
  };
  const auto high = triangles("Satomi/Models Mecanim/f05_yukata_300_h");
  const auto middle = triangles("Satomi/Models Mecanim/f05_yukata_300_m");
  const auto low = triangles("Satomi/Models Mecanim/f05_yukata_300_l");
  EXPECT_GT(high, middle);
  EXPECT_GT(middle, low);
}

TEST_F(ArtTest, EachCopyHasItsOwnHairMaterial) {
  // The hair changer swaps the texture of one body's hair; other copies must keep theirs.
  engine::GameObject* a = Spawn("Aoi/Models Mecanim/f02_blazer_000_h");
  engine::GameObject* b = Spawn("Aoi/Models Mecanim/f02_blazer_000_h");
  auto& hairA = a->GetComponentInChildren<engine::SkinnedMeshRenderer>()->Materials()[CharacterMaterialSlot::Hair];
  auto& hairB = b->GetComponentInChildren<engine::SkinnedMeshRenderer>()->Materials()[CharacterMaterialSlot::Hair];
  // Compares the objects, not their contents. Both bodies are still alive here, so equal addresses
  // could only mean one shared material.
  EXPECT_NE(hairA.get(), hairB.get());
}

TEST_F(ArtTest, OutfitsOfOneCharacterLookDifferent) {
  // Two clothes rows drawn alike would make the shop sell the same thing twice.
  auto colours = [&](const std::string& path) {
    // A multiset ignores the order of the vertices but keeps repeats, so two outfits differ even
    // when they use the same colours in different amounts.
    std::multiset<std::uint32_t> set;
    engine::GameObject* model = Spawn(path);
    for (const auto& v : model->GetComponentInChildren<engine::SkinnedMeshRenderer>()->SharedMesh()->Vertices()) {
      // Packs a colour into one number with 8 bits a channel, cutting off fractions: (1, 0.5, 0)
      // becomes 255, 127, 0, which is 0xFF7F00.
      set.insert(static_cast<std::uint32_t>(v.color.r * 255) << 16 | static_cast<std::uint32_t>(v.color.g * 255) << 8 |
                 static_cast<std::uint32_t>(v.color.b * 255));
    }
    return std::pair{set,
                     model->GetComponentInChildren<engine::SkinnedMeshRenderer>()->SharedMesh()->Vertices().size()};
  };
  std::vector<std::pair<std::multiset<std::uint32_t>, std::size_t>> seen;
  for (const auto& clothes : Rows("Clothes")) {
    if (clothes["characterId"].get<double>() != 1) continue;
    auto look = colours("Aoi/Models Mecanim/" + clothes["path"].get<std::string>() + "_l");
    // Each outfit is compared with all those before it, so seven outfits make 21 comparisons.
    for (const auto& other : seen) EXPECT_FALSE(other == look) << clothes["path"];
    seen.push_back(look);
  }
  EXPECT_GE(seen.size(), 7u);
}

TEST_F(ArtTest, AnOutfitWearsTheLooksFilesColoursAndAMissingOneStandsInAsAPlaceholder) {
  // A copy of the looks file: Aoi's blazer in red, her school wear pointing at no model.
  std::ifstream in(std::filesystem::path(LARKMOOR_SOURCE_ASSETS) / "Models/Students/Looks.json");
  std::stringstream text;
  text << in.rdbuf();
  auto looks = nlohmann::json::parse(text.str());
  // Only the parsed copy changes. If clothes 24 or 25 left the looks file, nothing would be edited
  // here and the checks on red or on the placeholder would fail.
  for (auto& clothes : looks["clothes"]) {
    if (clothes["id"] == 24) clothes["colors"]["top"] = "#FF0000";
    if (clothes["id"] == 25) clothes["outfit"] = "Models/Students/Outfits/Nope";
  }
  testsupport::TempFolder folder;
  std::filesystem::create_directories(folder / "Models/Students");
  // The temporary stream closes at the end of this statement, so the file is complete before
  // anything reads it.
  std::ofstream(folder / "Models/Students/Looks.json") << looks.dump();
  // Reset first: assigning directly would build the new runtime while the old one still lived.
  runtime.reset();
  runtime = std::make_unique<engine::Runtime>();
  engine::Resources::Registry().AddAssetFolder(folder.Path(), true);
  std::vector<std::string> errors;
  const int listener = engine::Debug::AddListener([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  RegisterArt(*runtime);

  engine::GameObject* blazer = Spawn("Aoi/Models Mecanim/f02_blazer_000_h");
  ASSERT_NE(blazer, nullptr);
  const auto& mesh = *blazer->GetComponentInChildren<engine::SkinnedMeshRenderer>()->SharedMesh();
  const engine::SubMesh clothes = mesh.SubMeshes()[CharacterMaterialSlot::Clothes];
  // Counts indices, not vertices: a red vertex shared by six triangles counts six times. More than
  // 300 therefore means over a hundred triangles' worth of red corners.
  int red = 0;
  for (std::uint32_t i = clothes.firstIndex; i < clothes.firstIndex + clothes.indexCount; ++i) {
    const engine::Color c = mesh.Vertices()[mesh.Indices()[i]].color;
    red += std::abs(c.r - 1) < 1e-4f && c.g < 1e-4f && c.b < 1e-4f ? 1 : 0;
  }
  EXPECT_GT(red, 300) << "the jacket is the looks file's red";

  engine::GameObject* missing = Spawn("Aoi/Models Mecanim/f02_schoolwear_000_h");
  ASSERT_NE(missing, nullptr);
  auto* placeholder = missing->GetComponentInChildren<engine::MeshRenderer>();
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(placeholder->GetMaterial()->Name(), "Placeholder");
  // One error line has to name both the model file, with the _h of the requested detail level, and
  // the clothes id that points to it.
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
    return line.find("Models/Students/Outfits/Nope_h") != std::string::npos &&
           line.find("clothes 25") != std::string::npos;
  }));
  // The listener writes into errors by reference, so it is removed before that vector goes out of
  // scope. Errors logged in the two frames below are not collected.
  engine::Debug::RemoveListener(listener);
  runtime->StepFrames(2);
}

}  // namespace
}  // namespace larkmoor
