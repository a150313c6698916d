#pragma once
/// The purchase count of each shop product ("ShopPlayerDataKey"), in order of first purchase;
/// a product is owned when it was bought at least once.
#include <string_view>
#include <vector>

#include "Larkmoor/Common/PlayerData/ProductData.h"
#include "Larkmoor/Share/IPlayerDataRepository.h"

namespace larkmoor {

class SaveDataManager;

class ShopPlayerDataRepository : public IPlayerDataRepository {
 public:
  static constexpr std::string_view SaveDataKey = "ShopPlayerDataKey";

  /// Starts with an empty list; Load fills it.
  explicit ShopPlayerDataRepository(SaveDataManager& saveDataManager) : _saveDataManager(saveDataManager) {}

  void Load() override;
  void Save() override;

  /// A copy of the product's entry and true; false and a zeroed entry when there is none.
  bool GetProductData(int id, ProductData& productData) const;
  /// The product's entry in the list itself, or nullptr.
  ProductData* FindProductData(int id);
  bool IsPurchased(int productId) const;
  /// Counts one purchase of the product and writes the whole list.
  void Save(int productId);

  const std::vector<ProductData>& ProductDataList() const { return _productDataList; }

 private:
  SaveDataManager& _saveDataManager;
  std::vector<ProductData> _productDataList;
};

}  // namespace larkmoor
