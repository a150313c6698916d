#include "Larkmoor/Otherworld/DefeatQuest.h"

#include "Engine/Core/Debug.h"
#include "Larkmoor/Common/MasterData/QuestMasterDataRepository.h"
#include "Larkmoor/Common/MasterData/RewardMasterDataRepository.h"
#include "Larkmoor/Common/PendingGameLog.h"
#include "Larkmoor/Common/PlayerData/QuestSaveDataRepository.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "Packages/SaveStore/SaveStoreErrors.h"

namespace larkmoor {

std::string DefeatQuest::LogLine(int questId, const std::string& name) {
  return "Mission:" + std::to_string(questId) + ":" + name + "をクリアしました";
}

std::vector<DefeatQuest::Cleared> DefeatQuest::OnEnemyDefeated() {
  std::vector<Cleared> cleared;
  std::vector<int> rewards;
  for (const auto& quest : _questMasterDataRepository.GetQuestList()) {
    if (quest.condition != DefeatCondition || _questSaveDataRepository.IsCleared(quest.id)) continue;
    Entity_Reward::Param reward;
    _rewardMasterDataRepository.GetReward(quest.reward, reward);
    cleared.push_back({quest.id, quest.name, reward.number, reward.rewardName});
  }
  if (cleared.empty()) return cleared;
  // The money and the progress are one change: both are written, or neither. A failed write
  // (the save manager tells the player) leaves the quests as they were, to be cleared again.
  std::vector<std::pair<QuestSaveDataRepository::QuestSaveData*, QuestSaveDataRepository::QuestProgress>> before;
  try {
    auto transaction = _saveDataManager.BeginTransaction();
    for (const auto& quest : cleared) {
      engine::Debug::Log("Clear Quest questId=" + std::to_string(quest.questId));
      QuestSaveDataRepository::QuestSaveData* record = nullptr;
      _questSaveDataRepository.GetQuestSaveData(quest.questId, record);
      before.emplace_back(record, record->Progress());
      record->SetProgress(QuestSaveDataRepository::QuestProgress::Clear);
      _saveDataManager.SaveAddMoney(quest.money);
    }
    _questSaveDataRepository.Save();
    transaction.Commit();
  } catch (const savestore::SaveFileError&) {
    for (auto& [record, progress] : before) record->SetProgress(progress);
    return {};
  }
  if (auto* log = PendingGameLog::Instance()) {
    for (const auto& quest : cleared) log->Add(LogLine(quest.questId, quest.name));
  }
  return cleared;
}

}  // namespace larkmoor
