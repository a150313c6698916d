#include "Larkmoor/Common/MasterData/QuestMasterDataRepository.h"

#include <utility>

#include "Engine/Core/Debug.h"

namespace larkmoor {

QuestMasterDataRepository::QuestMasterDataRepository(std::string assetPath)
    : _entityQuest(std::move(assetPath), "QuestRepository.Load") {}

bool QuestMasterDataRepository::Load() {
  return _entityQuest.Load();
}

std::optional<Entity_Quest::Param> QuestMasterDataRepository::GetQuest(int questId) const {
  auto row = _entityQuest.FindFirst([questId](const Entity_Quest::Param& r) { return r.id == questId; });
  if (!row) engine::Debug::LogError("not found questId=" + std::to_string(questId));
  return row;
}

}  // namespace larkmoor
