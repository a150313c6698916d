/*
 * Counts purchases per product in a list held in memory and written whole. Recording a purchase
 * changes the list first and saves it at once; when that write fails, Load brings back the stored
 * counts.
 */
#include "Larkmoor/Common/PlayerData/ShopPlayerDataRepository.h"

#include "Larkmoor/Share/SaveDataManager.h"

namespace larkmoor {

void ShopPlayerDataRepository::Load() {
  _productDataList = _saveDataManager.Load<std::vector<ProductData>>(SaveDataKey, {});
}

void ShopPlayerDataRepository::Save() {
  _saveDataManager.Save(SaveDataKey, _productDataList);
}

bool ShopPlayerDataRepository::GetProductData(int id, ProductData& productData) const {
  for (const ProductData& entry : _productDataList) {
    if (entry.id == id) {
      productData = entry;
      return true;
    }
  }
  productData = ProductData{};
  return false;
}

// The pointer leads into the vector, so an append or a Load can invalidate it.
ProductData* ShopPlayerDataRepository::FindProductData(int id) {
  for (ProductData& entry : _productDataList) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

bool ShopPlayerDataRepository::IsPurchased(int productId) const {
  ProductData productData;
  // An entry alone is not enough: a stored count of 0 still means not owned.
  return GetProductData(productId, productData) && productData.purchasedNum > 0;
}

void ShopPlayerDataRepository::Save(int productId) {
  // Two purchases of product 7 leave one entry, first {7, 1} and then {7, 2}.
  if (ProductData* entry = FindProductData(productId)) {
    ++entry->purchasedNum;
  } else {
    _productDataList.push_back(ProductData{productId, 1});
  }
  Save();
}

}  // namespace larkmoor
