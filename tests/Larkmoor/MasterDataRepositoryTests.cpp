/*
 * Tests how the game's tables get from JSON assets into their repositories and how rows are looked
 * up there. Each test writes small tables into a temporary asset folder or uses the packaged ones,
 * calls Load, and then queries the repository. Load must come first, since a repository has no
 * rows until then. The rule behind the failure cases is that a damaged field or row costs only
 * itself and a warning, whereas an unusable asset costs the whole table and exactly one error,
 * leaving the other tables untouched.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Resources/Resources.h"
#include "Larkmoor/Common/MasterData/MasterDataLoader.h"
#include "Larkmoor/Common/MasterData/ShopUseCase.h"
#include "tests/Larkmoor/SaveFixture.h"

namespace larkmoor {
namespace {

using Category = ShopMasterDataRepository::ShopCategory;

// Tables written for one test into an asset folder searched before the packaged one.
class MasterDataTest : public ::testing::Test {
 protected:
  // The members are complete before this body runs, so the runtime's resource registry is already
  // there to take the folder.
  MasterDataTest() {
    engine::Resources::Registry().AddAssetFolder(_folder.Path(), true);
    // An output file stream does not create missing directories, so without this every Write to a
    // "Test/..." path would silently produce nothing.
    std::filesystem::create_directories(_folder.Path() / "Test");
  }

  // Takes the asset path without its extension, the same string a repository is given. The
  // temporary stream closes within the statement, so the file can be loaded right after the call.
  void Write(const std::string& path, const std::string& json) {
    std::ofstream(_folder.Path() / (path + ".json")) << json;
  }

  // Declared first and therefore destroyed last, so the folder outlives the runtime that has it
  // registered.
  testing::TempFolder _folder;
  engine::Runtime _runtime;
  engine::LogCapture _log;
};

// Product id 1050 appears twice and a second sheet follows, so tests can tell the first match from
// a later one and the first sheet from the rest. The clothes belong to two characters, and one of
// them has condition 0.
constexpr const char* Shop = R"({"sheets":[{"name":"Shop","list":[
  {"productId":1,"category":"character","id":1,"price":0,"condition":1,"characterId":1},
  {"productId":2,"category":"character","id":2,"price":300,"condition":1,"characterId":2},
  {"productId":1025,"category":"clothes","id":24,"price":0,"condition":1,"characterId":1},
  {"productId":1050,"category":"clothes","id":109,"price":0,"condition":1,"characterId":2},
  {"productId":1051,"category":"clothes","id":110,"price":90,"condition":0,"characterId":2},
  {"productId":5004,"category":"hair","id":5,"price":0,"condition":1,"characterId":2},
  {"productId":1050,"category":"clothes","id":111,"price":5,"condition":1,"characterId":2}
]},{"name":"Unused","list":[
  {"productId":3,"category":"character","id":3,"price":1,"condition":1,"characterId":3}
]}]})";

TEST_F(MasterDataTest, LookupsReturnTheFirstMatchingRowOrTheEmptyRow) {
  Write("Test/Character", R"({"sheets":[{"name":"Character","list":[
    {"id":1,"name":"Aoi","path":"Aoi/Models Mecanim"},
    {"id":2,"name":"Taichi","path":"Taichi/Models Mecanim"},
    {"id":2,"name":"Second Taichi","path":"x"}]}]})");
  // Ids in this table may be written as fractions, and 3.5 is a legal value here rather than a
  // problem to log. The sheet also has no name, which does not keep it from loading.
  Write("Test/Hair", R"({"sheets":[{"list":[
    {"id":3.0,"characterId":1.0,"path":"p","color":"red"},
    {"id":3.5,"characterId":1.0,"path":"p","color":"half"}]}]})");
  CharacterMasterDataRepository characters("Test/Character");
  HairMasterDataRepository hair("Test/Hair");
  ASSERT_TRUE(characters.Load());
  ASSERT_TRUE(hair.Load());

  // Filled with stale values on purpose: a failed lookup must overwrite the caller's row with an
  // empty one, not merely return false and leave the old data standing.
  Entity_Character::Param character{7, "stale", "stale"};
  EXPECT_FALSE(characters.GetCharacter(99, character));
  EXPECT_EQ(character, Entity_Character::Param{});
  EXPECT_TRUE(characters.GetCharacter(2, character));
  EXPECT_EQ(character.name, "Taichi");
  // The duplicate is only hidden from the lookup by id; the list still holds both rows with id 2.
  EXPECT_EQ(characters.GetList().size(), 3u);

  Entity_Hair::Param row;
  EXPECT_TRUE(hair.GetHair(3, row));
  EXPECT_EQ(row.color, "red");
  EXPECT_EQ(hair.GethairString(3), "red");
  // 3.5 is not rounded up to 4, so no row matches and the text is empty.
  EXPECT_EQ(hair.GethairString(4), "");
  EXPECT_EQ(_log.Count(engine::LogLevel::Error), 0);
}

TEST_F(MasterDataTest, ProductsOfACategoryComeInTableOrder) {
  Write("Test/Shop", Shop);
  ShopMasterDataRepository shop("Test/Shop");
  ASSERT_TRUE(shop.Load());
  // Reduces the rows to their ids, which is enough to compare both the selection and its order.
  auto ids = [](const std::vector<Entity_Shop::Param>& rows) {
    std::vector<int> result;
    for (const auto& row : rows) result.push_back(row.id);
    return result;
  };
  // Only the first sheet counts; the character id does not filter characters.
  EXPECT_EQ(ids(shop.GetProducts(Category::Character, 2)), (std::vector<int>{1, 2}));
  EXPECT_EQ(ids(shop.GetProducts(Category::Character, 77)), (std::vector<int>{1, 2}));
  // Neither condition 0 (row 110) nor a repeated product id (row 111) takes a row out of the
  // category list; only category and character count.
  EXPECT_EQ(ids(shop.GetProducts(Category::Clothes, 2)), (std::vector<int>{109, 110, 111}));
  EXPECT_EQ(ids(shop.GetProducts(Category::Clothes, 1)), (std::vector<int>{24}));
  EXPECT_EQ(ids(shop.GetProducts(Category::Hair, 2)), (std::vector<int>{5}));
  EXPECT_TRUE(shop.GetProducts(Category::Hair, 1).empty());
  EXPECT_EQ(shop.GetProducts().size(), 7u);
  // The cast makes a value outside the three categories. It has to throw rather than return an
  // empty list that would look like a category without products.
  EXPECT_THROW(shop.GetProducts(static_cast<Category>(3), 1), std::out_of_range);

  // Of two rows with one product id, the first wins.
  EXPECT_EQ(shop.GetProduct(1050)->id, 109);
  // The error count is taken before the failing lookup below, which logs an error of its own.
  EXPECT_EQ(_log.Count(engine::LogLevel::Error), 0);
  EXPECT_FALSE(shop.GetProduct(77).has_value());
  EXPECT_TRUE(_log.Contains(engine::LogLevel::Error, "not found productId=77"));
}

TEST_F(MasterDataTest, CategoryStringsAreExactLowerCase) {
  const std::vector<std::pair<Category, std::string>> pairs{
      {Category::Character, "character"}, {Category::Clothes, "clothes"}, {Category::Hair, "hair"}};
  // Both directions are checked from one list, so the two conversions stay exact inverses of each
  // other.
  for (const auto& [category, text] : pairs) {
    EXPECT_EQ(ShopMasterDataRepository::GetCategoryString(category), text);
    EXPECT_EQ(ShopMasterDataRepository::GetCategoryByString(text), category);
  }
  for (const char* wrong : {"Hair", "CHARACTER", "clothes ", "", "shoes"}) {
    EXPECT_THROW(ShopMasterDataRepository::GetCategoryByString(wrong), std::out_of_range) << wrong;
  }
  // The opposite direction is just as strict: a category with no string throws instead of giving
  // an empty text.
  EXPECT_THROW(ShopMasterDataRepository::GetCategoryString(static_cast<Category>(-1)), std::out_of_range);
}

TEST_F(MasterDataTest, QuestLookupLogsTheMissingId) {
  Write("Test/Quest", R"({"sheets":[{"name":"Quest","list":[
    {"id":3,"name":"N","reward":7,"condition":1,"repetition":0,"open":1}]}]})");
  QuestMasterDataRepository quests("Test/Quest");
  ASSERT_TRUE(quests.Load());
  EXPECT_EQ(quests.GetQuest(3)->reward, 7);
  // A missing quest is reported twice over, by an empty optional for the caller and by an error in
  // the log that names the id.
  EXPECT_FALSE(quests.GetQuest(9).has_value());
  EXPECT_TRUE(_log.Contains(engine::LogLevel::Error, "not found questId=9"));
}

// Separates an unusable asset from an empty one. A missing file, broken JSON, a wrong type for
// sheets or list, or another table's rows make Load fail, while no sheets or a sheet without a
// list is simply a table with no rows.
TEST_F(MasterDataTest, UnusableAssetsLogOnceNamingTheTableAndLeaveAnEmptyTable) {
  Write("Test/Shop", Shop);
  Write("Test/NotJson", "{\"sheets\": [");
  // The 200 brackets are closed again, so the text is well-formed and it is the depth of the
  // nesting that makes it unusable.
  Write("Test/TooDeep", "{\"sheets\":[{\"list\":[" + std::string(200, '[') + std::string(200, ']') + "]}]}");
  Write("Test/SheetsNotAList", R"({"sheets":{"list":[]}})");
  Write("Test/ListNotAList", R"({"sheets":[{"list":"Aoi"}]})");
  Write("Test/NoSheets", R"({"sheets":[]})");
  Write("Test/SheetWithoutList", R"({"sheets":[{"name":"Empty"}]})");
  struct Case {
    std::string path;
    bool loads;
  };
  // A character table read from each asset.
  const std::vector<Case> cases{
      {"Test/Missing", false},        {"Test/Shop", false},
      {"Test/NotJson", false},        {"Test/TooDeep", false},
      {"Test/SheetsNotAList", false}, {"Test/ListNotAList", false},
      {"Test/NoSheets", true},        {"Test/SheetWithoutList", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Without this the errors of earlier cases would add up, and the exact count of one or none
    // below would fail.
    _log.Clear();
    CharacterMasterDataRepository characters(c.path);
    EXPECT_EQ(characters.Load(), c.loads);
    EXPECT_EQ(_log.Count(engine::LogLevel::Error), c.loads ? 0 : 1);
    if (!c.loads) {
      // The space after the path makes sure that the whole name is matched and not just the
      // beginning of a longer one.
      EXPECT_TRUE(_log.ContainsText("Load Error: " + c.path + " ")) << _log.Lines().front().text;
    }
    // Whether Load succeeded or not, the repository stays usable: the list is empty and a lookup
    // just returns false.
    EXPECT_TRUE(characters.GetList().empty());
    Entity_Character::Param row;
    EXPECT_FALSE(characters.GetCharacter(1, row));
  }
}

TEST_F(MasterDataTest, RowsLoadWhateverTheyHoldAndEachProblemNamesTableRowAndField) {
  // Eight entries with one kind of trouble each, or none. An unknown column and an absent field
  // pass silently, a field of the wrong type or range falls back to its default, and only the
  // entry that is no row at all is dropped.
  Write("Test/Character", R"({"sheets":[{"name":"Character","list":[
    {"id":1,"name":"Aoi","path":"Aoi/Models Mecanim","note":"the designer's column"},
    {"id":2,"name":"Taichi"},
    {"id":"3","name":"Satomi","path":"Satomi/Models Mecanim"},
    {"id":null,"name":7,"path":"p"},
    "Honoka",
    {"id":99999999999,"name":"Huge","path":"h"},
    {"id":5.0,"name":"Five","path":"f"},
    {"id":6.5,"name":"Half","path":"x"}
  ]}]})");
  CharacterMasterDataRepository characters("Test/Character");
  ASSERT_TRUE(characters.Load());
  EXPECT_EQ(_log.Count(engine::LogLevel::Error), 0);
  using Row = Entity_Character::Param;
  // Seven of the eight entries remain, in file order. 5.0 is accepted as 5 because it is whole,
  // while 6.5 and 99999999999 do not fit an int and become 0. Several rows can therefore share id
  // 0, and a lookup of 0 would find Satomi first.
  EXPECT_EQ(characters.GetList(), (std::vector<Row>{{1, "Aoi", "Aoi/Models Mecanim"},
                                                    {2, "Taichi", ""},
                                                    {0, "Satomi", "Satomi/Models Mecanim"},
                                                    {0, "", "p"},
                                                    {0, "Huge", "h"},
                                                    {5, "Five", "f"},
                                                    {0, "Half", "x"}}));
  // Row numbers count from 1 and include rows that are left out: "Huge" is row 6 in the message
  // although it is only the fifth row kept.
  for (const char* line : {
           "Test/Character row 3, field \"id\" is a string where an integer belongs; it takes its default",
           "Test/Character row 4, field \"id\" is null where an integer belongs; it takes its default",
           "Test/Character row 4, field \"name\" is an integer where a string belongs; it takes its default",
           "Test/Character row 5 is a string where a row belongs; the row is left out",
           "Test/Character row 6, field \"id\" is 99999999999, out of range; it takes its default",
           "Test/Character row 8, field \"id\" is a number where an integer belongs; it takes its default",
       }) {
    EXPECT_TRUE(_log.Contains(engine::LogLevel::Warning, line)) << line;
  }
  // The designer's column and the missing path are no problem worth a line.
  EXPECT_EQ(_log.Count(engine::LogLevel::Warning), 6);
}

TEST_F(MasterDataTest, OneAbsentTableDoesNotStopTheOthers) {
  // Only this repository is given a path with no asset behind it; the others use their default
  // paths and find the packaged tables.
  QuestMasterDataRepository quests("Test/NoQuestTable");
  CharacterMasterDataRepository characters;
  ShopMasterDataRepository shop;
  ClothesMasterDataRepository clothes;
  RewardMasterDataRepository rewards;
  MapMasterDataRepository maps;
  HairMasterDataRepository hair;
  // The loader works on the repositories passed in, so the results are read from these same
  // objects after Load.
  MasterDataLoader loader(quests, characters, shop, clothes, rewards, maps, hair);
  loader.Load();
  // Exactly one error shows both that the missing table was reported and that the six packaged
  // tables loaded without any.
  ASSERT_EQ(_log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(_log.ContainsText("QuestRepository.Load: Test/NoQuestTable is missing"));
  EXPECT_TRUE(quests.GetQuestList().empty());
  EXPECT_FALSE(characters.GetList().empty());
  EXPECT_FALSE(shop.GetProducts().empty());
  EXPECT_FALSE(clothes.GetList().empty());
  EXPECT_FALSE(rewards.GetList().empty());
  EXPECT_FALSE(maps.GetList().empty());
  EXPECT_FALSE(hair.GetList().empty());
}

TEST_F(MasterDataTest, ShopUseCasePassesTheLookupsThrough) {
  CharacterMasterDataRepository characters;
  ShopMasterDataRepository shop;
  ClothesMasterDataRepository clothes;
  HairMasterDataRepository hair;
  // These three are loaded by hand because no loader runs here. The shop repository stays
  // unloaded, since none of the lookups below needs it.
  characters.Load();
  clothes.Load();
  hair.Load();
  ShopUseCase useCase(characters, shop, clothes, hair);
  Entity_Character::Param character;
  Entity_Clothes::Param outfit;
  Entity_Hair::Param colour;
  EXPECT_TRUE(useCase.GetCharacter(1, character));
  EXPECT_EQ(character.path, "Aoi/Models Mecanim");
  EXPECT_TRUE(useCase.GetClothes(24, outfit));
  EXPECT_EQ(outfit.characterId, 1);
  EXPECT_TRUE(useCase.GetHair(1, colour));
  // The text lookup must agree with the color of the row found by the same id; for an unknown id
  // it gives an empty string instead of failing.
  EXPECT_EQ(useCase.GetHairString(1), colour.color);
  EXPECT_EQ(useCase.GetHairString(999), "");
}

}  // namespace
}  // namespace larkmoor
