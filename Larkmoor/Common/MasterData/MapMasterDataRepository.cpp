/*
 * Fills map rows from JSON and copies one out by id from the sheet that the latest Load left.
 */
#include "Larkmoor/Common/MasterData/MapMasterDataRepository.h"

#include <utility>

#include "Larkmoor/Common/MasterData/MasterSheetReading.h"

namespace larkmoor {

void ReadFields(jsoninput::FieldReader& read, Entity_Map::Param& row) {
  read("id", row.id);
  read("name", row.name);
}

MapMasterDataRepository::MapMasterDataRepository(std::string assetPath) : _entity(std::move(assetPath), "Load Error") {}

bool MapMasterDataRepository::Load() {
  return _entity.Load();
}

bool MapMasterDataRepository::GetMap(int id, Entity_Map::Param& param) const {
  auto row = _entity.FindFirst([id](const Entity_Map::Param& r) { return r.id == id; });
  // On a miss this overwrites whatever the caller had in param with id 0 and an empty name, so
  // test the returned bool rather than the row.
  param = row.value_or(Entity_Map::Param{});
  return row.has_value();
}

}  // namespace larkmoor
