/*
 * Clears quests against the saved progress and the quest and reward tables. OnTriggerEnter asks
 * IsClear first and goes on to Clear, which marks the record, lets GiveReward store it together
 * with the coins, and then publishes the log line. An empty result means nothing was paid: the
 * quest was cleared before, is not in the table, or could not be saved. Clear does not look for an
 * earlier clear itself, so calling it directly on a cleared quest pays again.
 */
#include "Larkmoor/InGame/Quest/Quest.h"

#include "Engine/Core/Debug.h"
#include "Larkmoor/Common/GameLog/GameLogPresenter.h"
#include "Larkmoor/Common/MasterData/QuestMasterDataRepository.h"
#include "Larkmoor/Common/MasterData/RewardMasterDataRepository.h"
#include "Larkmoor/Common/PlayerData/QuestSaveDataRepository.h"

namespace larkmoor {

using QuestProgress = QuestSaveDataRepository::QuestProgress;

std::string Quest::LogLine(int questId, const std::string& name) {
  return "Mission:" + std::to_string(questId) + ":" + name + "をクリアしました";
}

bool Quest::IsClear(int questId, int /*defeatEnemyNum*/, int /*itemNum*/) {
  QuestSaveDataRepository::QuestSaveData* record = nullptr;
  _questSaveDataRepository.GetQuestSaveData(questId, record);
  _questMasterDataRepository.GetQuest(questId);
  return record->Progress() == QuestProgress::Clear;
}

std::optional<int> Quest::Clear(int questId) {
  engine::Debug::Log("Clear Quest questId=" + std::to_string(questId));
  QuestSaveDataRepository::QuestSaveData* record = nullptr;
  _questSaveDataRepository.GetQuestSaveData(questId, record);
  const std::optional<Entity_Quest::Param> quest = _questMasterDataRepository.GetQuest(questId);
  if (!quest) return std::nullopt;
  // Kept because the record is changed before the save, and a failed save has to put the old
  // progress back.
  const QuestProgress before = record->Progress();
  record->SetProgress(QuestProgress::Clear);
  // The record must already say Clear here, since the save inside GiveReward writes the progress
  // along with the coins.
  std::optional<int> paid = GiveReward(questId, *quest);
  if (!paid) {
    // Nothing reached the file: the quest stays open, to be cleared on a later visit.
    record->SetProgress(before);
    return std::nullopt;
  }
  // Told once the clear is stored, so the log never shows a clear the save does not hold.
  GameLogPresenter::Publish(LogLine(questId, quest->name));
  return paid;
}

std::optional<int> Quest::GiveReward(int /*questId*/, const Entity_Quest::Param& quest) {
  Entity_Reward::Param reward;
  _rewardMasterDataRepository.GetReward(quest.reward, reward);
  if (!_questSaveDataRepository.SaveWithMoney(reward.number)) return std::nullopt;
  return reward.number;
}

std::optional<int> Quest::OnTriggerEnter(int questId) {
  engine::Debug::Log("Trigger Enter " + std::to_string(questId));
  if (IsClear(questId)) return std::nullopt;
  return Clear(questId);
}

void Quest::OnCollisionEnter(int questId) {
  engine::Debug::LogError("Quest.OnCollisionEnter is not implemented (questId=" + std::to_string(questId) + ")");
}

void Quest::OnDefeatEnemy(int questId) {
  engine::Debug::LogError("Quest.OnDefeatEnemy is not implemented (questId=" + std::to_string(questId) + ")");
}

}  // namespace larkmoor
