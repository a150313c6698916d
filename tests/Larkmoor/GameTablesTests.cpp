// The packaged master tables and text table, as the game ships them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Larkmoor/Common/MasterData/MasterDataLoader.h"
#include "Larkmoor/Common/PlayerData/ShopPurchaser.h"
#include "Larkmoor/Share/GameConstants.h"
#include "Shared/LocalizeTable.h"

namespace larkmoor {
namespace {

// Loads the packaged tables afresh for each test. The order of the members matters: the runtime
// and the log capture are built before the repositories, and the loader comes last because it is
// constructed from them.
class GameTablesTest : public ::testing::Test {
 protected:
  // The body runs once all members exist, so errors logged during the load are already captured by
  // log.
  GameTablesTest() { loader.Load(); }

  engine::Runtime runtime;
  engine::LogCapture log;
  QuestMasterDataRepository quests;
  CharacterMasterDataRepository characters;
  ShopMasterDataRepository shop;
  ClothesMasterDataRepository clothes;
  RewardMasterDataRepository rewards;
  MapMasterDataRepository maps;
  HairMasterDataRepository hair;
  MasterDataLoader loader{quests, characters, shop, clothes, rewards, maps, hair};
};

TEST_F(GameTablesTest, EveryTableLoads) {
  // Counts what the load in the constructor logged, so a table that reports an error fails here
  // even if some of its rows arrived.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(characters.GetList().size(), 4u);
  EXPECT_GE(quests.GetQuestList().size(), 12u);
  EXPECT_FALSE(clothes.GetList().empty());
  EXPECT_FALSE(maps.GetList().empty());
  EXPECT_FALSE(hair.GetList().empty());
}

// Follows each character from the shop to the tables: its own product, then its default outfit and
// default hair, whose product ids ShopPurchaser works out from the character id.
TEST_F(GameTablesTest, DefaultProductsSellEachCharactersDefaultClothesAndAHairOfItsOwn) {
  struct Character {
    int id;
    int defaultClothesId;
  };
  const std::vector<Character> table{{1, GameConstants::DefaultClothesId_Aoi},
                                     {2, GameConstants::DefaultClothesId_Taichi},
                                     {3, GameConstants::DefaultClothesId_Satomi},
                                     {4, GameConstants::DefaultClothesId_Honoka}};
  for (const Character& c : table) {
    SCOPED_TRACE("character " + std::to_string(c.id));
    // A character's product id is the character id itself: character 2 is sold as product 2, whose
    // id is again 2.
    auto product = shop.GetProduct(c.id);
    ASSERT_TRUE(product.has_value());
    EXPECT_EQ(product->category, "character");
    EXPECT_EQ(product->id, c.id);
    // Products with condition 0 are the ones the affordability test below leaves out.
    EXPECT_NE(product->condition, 0);

    auto outfit = shop.GetProduct(ShopPurchaser::GetDefaultClothProductId(c.id));
    ASSERT_TRUE(outfit.has_value());
    EXPECT_EQ(outfit->category, "clothes");
    // Three places have to agree: the product ShopPurchaser picks, the constant in GameConstants,
    // and the owner named in the clothes row. Changing a default outfit means changing all of them
    // together.
    EXPECT_EQ(outfit->id, c.defaultClothesId);
    EXPECT_EQ(outfit->characterId, c.id);
    Entity_Clothes::Param clothesRow;
    ASSERT_TRUE(clothes.GetClothes(c.defaultClothesId, clothesRow));
    EXPECT_EQ(clothesRow.characterId, c.id);

    auto colour = shop.GetProduct(ShopPurchaser::GetDefaultHairProductId(c.id));
    ASSERT_TRUE(colour.has_value());
    EXPECT_EQ(colour->category, "hair");
    EXPECT_EQ(colour->characterId, c.id);
    Entity_Hair::Param hairRow;
    // The row is filled through the second argument and means something only when the call returns
    // true, hence the ASSERT before it is read.
    ASSERT_TRUE(hair.GetHair(colour->id, hairRow));
    EXPECT_EQ(hairRow.characterId, c.id);
  }
  EXPECT_EQ(shop.GetProduct(5000)->id, GameConstants::DefaultHairId);
  // The general default has to stay the same outfit as Aoi's.
  EXPECT_EQ(GameConstants::DefaultClothesId, GameConstants::DefaultClothesId_Aoi);
}

TEST_F(GameTablesTest, EveryProductNamesARowOfItsCategoryAndCharacter) {
  std::set<int> productIds;
  // Filled in table order and compared as a vector at the end, so the character products must also
  // stand in the order 1, 2, 3, 4 in the table.
  std::vector<int> characterProducts;
  for (const Entity_Shop::Param& product : shop.GetProducts()) {
    SCOPED_TRACE("product " + std::to_string(product.productId));
    // insert reports false in second when the id is already in the set.
    EXPECT_TRUE(productIds.insert(product.productId).second) << "product id used twice";
    EXPECT_GE(product.price, 0);
    EXPECT_GE(product.condition, 0);
    EXPECT_LE(product.condition, 2);
    Entity_Character::Param owner;
    // Only the returned bool matters here; owner is just somewhere to put the row.
    EXPECT_TRUE(characters.GetCharacter(product.characterId, owner));
    // The product's id points into a different table for each category: a character, a clothes row
    // or a hair row. An outfit with id 24 is therefore looked up as clothes 24, and its row must
    // name the same character as the product does.
    switch (ShopMasterDataRepository::GetCategoryByString(product.category)) {
      case ShopMasterDataRepository::ShopCategory::Character:
        characterProducts.push_back(product.productId);
        EXPECT_EQ(product.characterId, product.id);
        break;
      case ShopMasterDataRepository::ShopCategory::Clothes: {
        Entity_Clothes::Param row;
        ASSERT_TRUE(clothes.GetClothes(product.id, row));
        EXPECT_EQ(row.characterId, product.characterId);
        break;
      }
      case ShopMasterDataRepository::ShopCategory::Hair: {
        Entity_Hair::Param row;
        ASSERT_TRUE(hair.GetHair(product.id, row));
        EXPECT_EQ(row.characterId, product.characterId);
        break;
      }
    }
  }
  // Defaults exist for these four only, so the table may hold no other character product.
  EXPECT_EQ(characterProducts, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(GameTablesTest, AFreshPlayerCanAffordSomethingButNotEverything) {
  // 1 << 30 is 1073741824, which still fits an int. If no character were for sale at a price, this
  // value would remain and the comparison with the starting money would fail.
  int cheapestCharacter = 1 << 30;
  int total = 0;
  for (const Entity_Shop::Param& product : shop.GetProducts()) {
    // These products count neither towards the total nor as the cheapest character.
    if (product.condition == 0) continue;
    total += product.price;
    // Free characters are left out, since a price of 0 would make the check pass by itself.
    if (product.category == "character" && product.price > 0) {
      cheapestCharacter = std::min(cheapestCharacter, product.price);
    }
  }
  EXPECT_LE(cheapestCharacter, GameConstants::InitialMoney);
  // With a starting sum of 500, for instance, the prices would have to add up to more than 5000.
  EXPECT_GT(total, 10 * GameConstants::InitialMoney);
}

TEST_F(GameTablesTest, EveryQuestPaysCoinsFromARewardRow) {
  std::set<int> ids;
  for (const Entity_Quest::Param& quest : quests.GetQuestList()) {
    SCOPED_TRACE("quest " + std::to_string(quest.id));
    EXPECT_TRUE(ids.insert(quest.id).second);
    Entity_Reward::Param reward;
    // Each quest stores the id of a reward row, not an amount, so the coins are found by this
    // second lookup.
    ASSERT_TRUE(rewards.GetReward(quest.reward, reward));
    // The table keeps the item type as a plain int, so the enum value is cast to compare them.
    EXPECT_EQ(reward.itemType, static_cast<int>(RewardMasterDataRepository::ItemType::Money));
    EXPECT_GT(reward.number, 0);
  }
  // The map rows get the same check for repeated ids; no other test here makes it.
  std::set<int> places;
  for (const Entity_Map::Param& place : maps.GetList()) EXPECT_TRUE(places.insert(place.id).second);
}

TEST_F(GameTablesTest, EveryNameInTheTablesHasTextInBothLanguages) {
  // The name, color and rewardName columns hold keys into the text table, not text to show. A key
  // used by several rows is looked up again each time, which changes nothing.
  std::vector<std::string> keys;
  for (const auto& row : characters.GetList()) keys.push_back(row.name);
  for (const auto& row : clothes.GetList()) keys.push_back(row.name);
  for (const auto& row : hair.GetList()) keys.push_back(row.color);
  for (const auto& row : maps.GetList()) keys.push_back(row.name);
  for (const auto& row : quests.GetQuestList()) keys.push_back(row.name);
  for (const auto& row : rewards.GetList()) keys.push_back(row.rewardName);
  const shared::LocalizeTable table = shared::LocalizeTable::Load();
  for (const std::string& key : keys) {
    const auto& rows = table.Master().LocalizeDataList;
    // Takes the first row with the key, so a second row with the same key would not be examined.
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.key == key; });
    // Must stop the test when the key is missing: the lines below read through row, and the end
    // iterator points at nothing.
    ASSERT_NE(row, rows.end()) << key;
    EXPECT_FALSE(row->English.empty()) << key;
    EXPECT_FALSE(row->Japanese.empty()) << key;
  }
}

}  // namespace
}  // namespace larkmoor
