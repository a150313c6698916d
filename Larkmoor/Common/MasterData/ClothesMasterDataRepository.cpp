/*
 * Maps the clothes sheet's columns to rows and finds a row by id, once Load has filled the table.
 */
#include "Larkmoor/Common/MasterData/ClothesMasterDataRepository.h"

#include <utility>

#include "Larkmoor/Common/MasterData/MasterSheetReading.h"

namespace larkmoor {

void ReadFields(jsoninput::FieldReader& read, Entity_Clothes::Param& row) {
  read("id", row.id);
  read("name", row.name);
  read("characterId", row.characterId);
  read("path", row.path);
}

ClothesMasterDataRepository::ClothesMasterDataRepository(std::string assetPath)
    : _entity(std::move(assetPath), "Load Error") {}

bool ClothesMasterDataRepository::Load() {
  return _entity.Load();
}

bool ClothesMasterDataRepository::GetClothes(int id, Entity_Clothes::Param& param) const {
  // Only the id is compared; characterId is carried in the row, so callers must check themselves
  // whom the clothes belong to.
  auto row = _entity.FindFirst([id](const Entity_Clothes::Param& r) { return r.id == id; });
  param = row.value_or(Entity_Clothes::Param{});
  return row.has_value();
}

}  // namespace larkmoor
