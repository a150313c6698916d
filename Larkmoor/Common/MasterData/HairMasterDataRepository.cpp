/*
 * Fills hair rows from JSON and answers look-ups by id from the sheet that Load keeps; with no
 * sheet loaded, every look-up finds nothing.
 */
#include "Larkmoor/Common/MasterData/HairMasterDataRepository.h"

#include <utility>

#include "Larkmoor/Common/MasterData/MasterSheetReading.h"

namespace larkmoor {

void ReadFields(jsoninput::FieldReader& read, Entity_Hair::Param& row) {
  read("id", row.id);
  read("characterId", row.characterId);
  read("path", row.path);
  read("color", row.color);
}

HairMasterDataRepository::HairMasterDataRepository(std::string assetPath)
    : _entity(std::move(assetPath), "Load Error") {}

bool HairMasterDataRepository::Load() {
  return _entity.Load();
}

bool HairMasterDataRepository::GetHair(int id, Entity_Hair::Param& param) const {
  // The stored id is a double, so the argument is widened before comparing: 3 matches a row with
  // 3.0, while a row with 3.5 can't be reached through an int.
  auto row = _entity.FindFirst([id](const Entity_Hair::Param& r) { return r.id == static_cast<double>(id); });
  param = row.value_or(Entity_Hair::Param{});
  return row.has_value();
}

std::string HairMasterDataRepository::GethairString(int id) const {
  Entity_Hair::Param param;
  // The result can be ignored because a miss resets param to a default row, whose color is empty.
  GetHair(id, param);
  return param.color;
}

}  // namespace larkmoor
