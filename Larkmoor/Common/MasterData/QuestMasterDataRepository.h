#pragma once
/// Looks quests up in the quest table.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Larkmoor/Common/MasterData/Entity_Quest.h"
#include "Larkmoor/Common/MasterData/MasterTable.h"

namespace larkmoor {

class QuestMasterDataRepository {
 public:
  explicit QuestMasterDataRepository(std::string assetPath = "MasterData/Quest");

  /// Loads the table asset; logs "QuestRepository.Load" and keeps no table when it is missing
  /// or wrong.
  bool Load();
  const std::string& Path() const { return _entityQuest.AssetPath(); }

  const std::vector<Entity_Quest::Param>& GetQuestList() const { return _entityQuest.Rows(); }
  /// The first row with this id; nothing (and the error "not found questId=<id>") when there
  /// is none.
  std::optional<Entity_Quest::Param> GetQuest(int questId) const;

 private:
  MasterTable<Entity_Quest> _entityQuest;
};

}  // namespace larkmoor
