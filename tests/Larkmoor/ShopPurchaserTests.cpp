/*
 * Drives the purchaser against a save file in a temporary folder and checks four things that have
 * to agree after a purchase: the coins, the product list held by the repository, the keys in the
 * save and the character's selection. The fixture builds one repository and one purchaser on the
 * same save manager, so what a purchase does through one shows through the others. Refused,
 * failing and unknown purchases are checked as closely as successful ones, because they must leave
 * money and records as they were.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Larkmoor/Common/PlayerData/PlayerDataRepository.h"
#include "Larkmoor/Common/PlayerData/ShopPlayerDataRepository.h"
#include "Larkmoor/Common/PlayerData/ShopPurchaser.h"
#include "tests/Larkmoor/SaveFixture.h"
#include "tests/Support/FullDisk.h"

namespace larkmoor {
namespace {

class ShopPurchaserTest : public testing::SaveFixture {
 protected:
  // Runs after the base fixture has pointed the data folder at the temporary one, so the
  // repository starts from an empty save.
  ShopPurchaserTest() { _shop.Load(); }

  // The last two fields stay fixed because no case here varies them.
  static Entity_Shop::Param Product(int productId, const std::string& category, int id, int price) {
    return Entity_Shop::Param{productId, category, id, price, 1, 2};
  }

  // Declared ahead of the purchaser, which is constructed from it.
  ShopPlayerDataRepository _shop{_saveDataManager};
  ShopPurchaser _purchaser{_saveDataManager, _shop};
};

TEST_F(ShopPurchaserTest, PurchaseChargesOnlyWhenAffordableAndNotOwned) {
  struct Case {
    const char* name;
    int money;
    int price;
    bool owned;
    bool bought;
    int moneyAfter;
  };
  const std::vector<Case> cases{
      {"enough coins", 400, 120, false, true, 280},    {"exactly the price", 120, 120, false, true, 0},
      {"one coin short", 119, 120, false, false, 119}, {"free product", 0, 0, false, true, 0},
      {"already owned", 400, 120, true, false, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one product id, so the save is deleted and the repository loaded again;
    // otherwise the purchase of the first case would make the next one "already owned".
    _saveDataManager.Delete();
    _shop.Load();
    // Recorded through the repository alone, without the purchaser, which is why the purchase list
    // is still expected to be empty for the owned case.
    if (c.owned) _shop.Save(1026);
    _saveDataManager.SaveMoney(c.money);
    int notified = 0;
    // Added after the starting money is saved, so that the setup does not count as a notification.
    auto id = _saveDataManager.MoneyUpdated.Add([&] { ++notified; });
    EXPECT_EQ(_purchaser.IsPurchasable(1026, c.price), c.bought);
    EXPECT_EQ(_purchaser.Purchase(1026, Product(1026, "clothes", 25, c.price)), c.bought);
    // The callback holds a reference to this round's `notified`, so it has to go before the round
    // ends and the next one saves money.
    _saveDataManager.MoneyUpdated.Remove(id);
    EXPECT_EQ(_saveDataManager.GetMoney(), c.moneyAfter);
    EXPECT_EQ(notified, c.bought ? 1 : 0);
    EXPECT_TRUE(_shop.IsPurchased(1026) == (c.bought || c.owned));
    EXPECT_EQ(_saveDataManager.LoadPurchaseProduct(), c.bought ? std::vector<int>{1026} : std::vector<int>{});
  }
}

TEST_F(ShopPurchaserTest, BuyingACharacterBringsItsDefaultClothesAndHair) {
  _purchaser.PurchaseDefault();
  _saveDataManager.SaveMoney(400);
  // As the shop does it: the purchase, then the character's own extras.
  ASSERT_TRUE(_purchaser.Purchase(2, Product(2, "character", 2, 300)));
  _purchaser.OnPurchaseCharacter(2);
  EXPECT_EQ(_saveDataManager.GetMoney(), 100);
  // Character 2 brings clothes 1050 and hair 5004 at no extra charge: 400 - 300 leaves 100. Its
  // own pair ends in 2, although its id stands once in the purchase list below.
  const std::vector<ProductData> expected{{1, 1}, {1025, 1}, {5000, 1}, {2, 2}, {1050, 1}, {5004, 1}};
  EXPECT_EQ(_shop.ProductDataList(), expected);
  EXPECT_EQ(_saveDataManager.Load<std::vector<ProductData>>("ShopPlayerDataKey"), expected);
  EXPECT_EQ(_saveDataManager.LoadPurchaseProduct(), (std::vector<int>{1, 1025, 5000, 2, 1050, 5004}));
}

TEST_F(ShopPurchaserTest, DefaultCharacterIsGivenOnceAndFree) {
  _saveDataManager.SaveMoney(5);
  _purchaser.PurchaseDefault();
  // The second call must neither add products nor raise the numbers of the first.
  _purchaser.PurchaseDefault();
  EXPECT_EQ(_saveDataManager.GetMoney(), 5);
  EXPECT_EQ(_shop.ProductDataList(), (std::vector<ProductData>{{1, 1}, {1025, 1}, {5000, 1}}));
}

TEST_F(ShopPurchaserTest, ATapBuysChargesAndSelectsInOneWriteOrNotAtAll) {
  PlayerDataRepository playerData(_saveDataManager);
  _purchaser.PurchaseDefault();
  playerData.Load();
  _saveDataManager.SaveMoney(400);
  int notified = 0;
  _saveDataManager.MoneyUpdated.Add([&] { ++notified; });
  {
    // Saving fails while this object lives; the same purchase succeeds once the block has ended.
    testsupport::FullDisk full;
    EXPECT_FALSE(_purchaser.PurchaseAndSelect(Product(2, "character", 2, 300), playerData));
  }
  EXPECT_EQ(_saveDataManager.GetMoney(), 400);
  EXPECT_EQ(_shop.ProductDataList(), (std::vector<ProductData>{{1, 1}, {1025, 1}, {5000, 1}})) << "memory as the file";
  EXPECT_EQ(playerData.LoadPlayerData(), (PlayerData{1, 24, 1}));
  // A listener told of a failed purchase would show coins that were never charged.
  EXPECT_EQ(notified, 0);

  ASSERT_TRUE(_purchaser.PurchaseAndSelect(Product(2, "character", 2, 300), playerData));
  // Money, products and selection change together, yet listeners hear of it once.
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(_saveDataManager.GetMoney(), 100);
  EXPECT_EQ(_shop.ProductDataList(),
            (std::vector<ProductData>{{1, 1}, {1025, 1}, {5000, 1}, {2, 2}, {1050, 1}, {5004, 1}}));
  EXPECT_EQ(playerData.LoadPlayerData(), (PlayerData{2, 109, 1})) << "its default clothes, the hair kept";
  // The price is 0, so coins cannot be the reason for the refusal: hair 5004 came with character
  // 2.
  ASSERT_TRUE(_purchaser.PurchaseAndSelect(Product(5004, "hair", 6, 0), playerData) == false)
      << "owned already: nothing to buy";
  // Spends the last 100 coins, so the next product is refused at a price of 1. The selection takes
  // the item id 110, not the product id 1051.
  ASSERT_TRUE(_purchaser.PurchaseAndSelect(Product(1051, "clothes", 110, 100), playerData));
  EXPECT_EQ(playerData.LoadPlayerData(), (PlayerData{2, 110, 1}));
  EXPECT_FALSE(_purchaser.PurchaseAndSelect(Product(1052, "clothes", 111, 1), playerData)) << "no coins left";
}

TEST_F(ShopPurchaserTest, DefaultProductsOfTheFourCharacters) {
  struct Case {
    int character;
    int clothes;
    int hair;
  };
  for (const Case& c : {Case{1, 1025, 5000}, Case{2, 1050, 5004}, Case{3, 1125, 5006}, Case{4, 1081, 5007}}) {
    EXPECT_EQ(ShopPurchaser::GetDefaultClothProductId(c.character), c.clothes);
    EXPECT_EQ(ShopPurchaser::GetDefaultHairProductId(c.character), c.hair);
  }
  // 0 and 5 lie just outside the characters 1 to 4, and 1025 is a clothes product, not a
  // character.
  for (int other : {0, 5, 1025, -1}) {
    EXPECT_THROW(ShopPurchaser::GetDefaultClothProductId(other), std::out_of_range) << other;
    EXPECT_THROW(ShopPurchaser::GetDefaultHairProductId(other), std::out_of_range) << other;
  }
}

TEST_F(ShopPurchaserTest, UnknownCharacterProductRecordsNothing) {
  // The failed lookup must come before anything is recorded. No default purchase was made here, so
  // a single early write would show in the list or as a key.
  EXPECT_THROW(_purchaser.PurchaseCharacter(5), std::out_of_range);
  EXPECT_TRUE(_shop.ProductDataList().empty());
  EXPECT_FALSE(_saveDataManager.KeyExists("ItemList"));
  EXPECT_FALSE(_saveDataManager.KeyExists("ShopPlayerDataKey"));
}

}  // namespace
}  // namespace larkmoor
