/*
 * Clears the open defeat quests in two passes. The first collects them with their rewards and
 * changes nothing; the second marks their records and sums the money for one save. Only a
 * successful save lets the log lines out and the list be returned.
 */
#include "Larkmoor/Otherworld/DefeatQuest.h"

#include "Engine/Core/Debug.h"
#include "Larkmoor/Common/MasterData/QuestMasterDataRepository.h"
#include "Larkmoor/Common/MasterData/RewardMasterDataRepository.h"
#include "Larkmoor/Common/PendingGameLog.h"
#include "Larkmoor/Common/PlayerData/QuestSaveDataRepository.h"

namespace larkmoor {

std::string DefeatQuest::LogLine(int questId, const std::string& name) {
  return "Mission:" + std::to_string(questId) + ":" + name + "をクリアしました";
}

std::vector<DefeatQuest::Cleared> DefeatQuest::OnEnemyDefeated() {
  std::vector<Cleared> cleared;
  for (const auto& quest : _questMasterDataRepository.GetQuestList()) {
    if (quest.condition != DefeatCondition || _questSaveDataRepository.IsCleared(quest.id)) continue;
    Entity_Reward::Param reward;
    _rewardMasterDataRepository.GetReward(quest.reward, reward);
    cleared.push_back({quest.id, quest.name, reward.number, reward.rewardName});
  }
  if (cleared.empty()) return cleared;
  // The money and the progress are one write. A failed write (the player is told) leaves the
  // quests as they were, to be cleared by a later defeat.
  std::vector<std::pair<QuestSaveDataRepository::QuestSaveData*, QuestSaveDataRepository::QuestProgress>> before;
  int money = 0;
  for (const auto& quest : cleared) {
    engine::Debug::Log("Clear Quest questId=" + std::to_string(quest.questId));
    QuestSaveDataRepository::QuestSaveData* record = nullptr;
    _questSaveDataRepository.GetQuestSaveData(quest.questId, record);
    // The old progress is noted before it is overwritten, as the rollback after a failed save
    // needs it.
    before.emplace_back(record, record->Progress());
    record->SetProgress(QuestSaveDataRepository::QuestProgress::Clear);
    // Rewards of 200 and 50 go to the save as one sum of 250.
    money += quest.money;
  }
  if (!_questSaveDataRepository.SaveWithMoney(money)) {
    for (auto& [record, progress] : before) record->SetProgress(progress);
    return {};
  }
  // Without a log the lines are dropped, yet the quests stay cleared and are still returned.
  if (auto* log = PendingGameLog::Instance()) {
    for (const auto& quest : cleared) log->Add(LogLine(quest.questId, quest.name));
  }
  return cleared;
}

}  // namespace larkmoor
