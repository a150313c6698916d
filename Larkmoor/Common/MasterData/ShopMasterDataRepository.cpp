/*
 * Fills shop rows from JSON, finds one product, and filters products by category and character.
 * Rows keep their category as text, so the two category functions translate between that text and
 * the enum, and GetProducts compares rows against the translated text.
 */
#include "Larkmoor/Common/MasterData/ShopMasterDataRepository.h"

#include <stdexcept>
#include <utility>

#include "Engine/Core/Debug.h"
#include "Larkmoor/Common/MasterData/MasterSheetReading.h"

namespace larkmoor {

void ReadFields(jsoninput::FieldReader& read, Entity_Shop::Param& row) {
  read("productId", row.productId);
  read("category", row.category);
  read("id", row.id);
  read("price", row.price);
  read("condition", row.condition);
  read("characterId", row.characterId);
}

ShopMasterDataRepository::ShopMasterDataRepository(std::string assetPath)
    : _entity(std::move(assetPath), "Load Error") {}

bool ShopMasterDataRepository::Load() {
  return _entity.Load();
}

std::optional<Entity_Shop::Param> ShopMasterDataRepository::GetProduct(int productId) const {
  // Matches the productId column; id is a separate column of the same row and plays no part here.
  auto row = _entity.FindFirst([productId](const Entity_Shop::Param& r) { return r.productId == productId; });
  if (!row) engine::Debug::LogError("not found productId=" + std::to_string(productId));
  return row;
}

std::vector<Entity_Shop::Param> ShopMasterDataRepository::GetProducts(ShopCategory shopCategory,
                                                                      int characterId) const {
  // Checked before the rows are looked at, so a bad value fails even on an empty table.
  const std::string category = GetCategoryString(shopCategory);
  // For the Character category the characterId argument is ignored.
  const bool anyCharacter = shopCategory == ShopCategory::Character;
  std::vector<Entity_Shop::Param> products;
  for (const Entity_Shop::Param& row : _entity.Rows()) {
    // The comparison is exact, so a row whose category is "Clothes" is in none of these lists.
    // Asking for Clothes and character 2 drops a hair row of character 2 here, drops a clothes row
    // of character 1 on the next line, and keeps a clothes row of character 2.
    if (row.category != category) continue;
    if (!anyCharacter && row.characterId != characterId) continue;
    products.push_back(row);
  }
  return products;
}

std::string ShopMasterDataRepository::GetCategoryString(ShopCategory shopCategory) {
  switch (shopCategory) {
    case ShopCategory::Character:
      return std::string(characterCategoryString);
    case ShopCategory::Clothes:
      return std::string(clothesCategoryString);
    case ShopCategory::Hair:
      return std::string(hairCategoryString);
  }
  // Reached when an integer outside the enumerators, such as 3, was cast to ShopCategory.
  throw std::out_of_range("shopCategory: no shop category " + std::to_string(static_cast<int>(shopCategory)));
}

// The inverse of GetCategoryString, sharing its constants so that the two agree. A row without a
// category holds an empty string, which throws here.
ShopMasterDataRepository::ShopCategory ShopMasterDataRepository::GetCategoryByString(std::string_view category) {
  if (category == characterCategoryString) return ShopCategory::Character;
  if (category == clothesCategoryString) return ShopCategory::Clothes;
  if (category == hairCategoryString) return ShopCategory::Hair;
  throw std::out_of_range("category: no shop category \"" + std::string(category) + "\"");
}

}  // namespace larkmoor
