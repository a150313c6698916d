#pragma once
/// Looks products up in the shop table, and lists the products of one category.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Larkmoor/Common/MasterData/Entity_Shop.h"
#include "Larkmoor/Common/MasterData/IMasterDataRepository.h"
#include "Larkmoor/Common/MasterData/MasterTable.h"

namespace larkmoor {

class ShopMasterDataRepository : public IMasterDataRepository {
 public:
  enum class ShopCategory : int { Character = 0, Clothes = 1, Hair = 2 };
  enum class Condition : int { NotSale = 0, SaleByCoin = 1, SaleByDiamond = 2 };

  static constexpr std::string_view characterCategoryString = "character";
  static constexpr std::string_view clothesCategoryString = "clothes";
  static constexpr std::string_view hairCategoryString = "hair";

  explicit ShopMasterDataRepository(std::string assetPath = "MasterData/Shop");

  /// Loads the table asset; logs "Load Error" and keeps no table when it is missing or wrong.
  bool Load();
  const std::string& Path() const { return _entity.AssetPath(); }

  const std::vector<Entity_Shop::Param>& GetProducts() const { return _entity.Rows(); }
  /// The first row with this product id; nothing (and the error "not found productId=<id>")
  /// when there is none.
  std::optional<Entity_Shop::Param> GetProduct(int productId) const;
  /// The rows of a category in table order: every character row, or the clothes or hair rows
  /// of `characterId`. std::out_of_range for a value outside the three categories.
  std::vector<Entity_Shop::Param> GetProducts(ShopCategory shopCategory, int characterId) const;

  /// "character", "clothes" or "hair"; std::out_of_range for any other value.
  static std::string GetCategoryString(ShopCategory shopCategory);
  /// The category of an exact lower-case category string; std::out_of_range for any other.
  static ShopCategory GetCategoryByString(std::string_view category);

 private:
  MasterTable<Entity_Shop> _entity;
};

}  // namespace larkmoor
