/*
 * Fills quest rows from JSON and finds one by id in the loaded sheet, logging each miss.
 */
#include "Larkmoor/Common/MasterData/QuestMasterDataRepository.h"

#include <utility>

#include "Engine/Core/Debug.h"
#include "Larkmoor/Common/MasterData/MasterSheetReading.h"

namespace larkmoor {

void ReadFields(jsoninput::FieldReader& read, Entity_Quest::Param& row) {
  // The strings are the column names in the asset; renaming one on one side only leaves the field
  // at its default.
  read("id", row.id);
  read("name", row.name);
  read("reward", row.reward);
  read("condition", row.condition);
  read("repetition", row.repetition);
  read("open", row.open);
}

QuestMasterDataRepository::QuestMasterDataRepository(std::string assetPath)
    : _entityQuest(std::move(assetPath), "QuestRepository.Load") {}

bool QuestMasterDataRepository::Load() {
  return _entityQuest.Load();
}

std::optional<Entity_Quest::Param> QuestMasterDataRepository::GetQuest(int questId) const {
  auto row = _entityQuest.FindFirst([questId](const Entity_Quest::Param& r) { return r.id == questId; });
  // A table that isn't loaded has no rows, so it ends here too, with an error for each call.
  if (!row) engine::Debug::LogError("not found questId=" + std::to_string(questId));
  return row;
}

}  // namespace larkmoor
