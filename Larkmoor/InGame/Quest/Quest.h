#pragma once
/// The town's quests: reaching a quest's spot clears it once and for all, pays its reward in
/// coins, leaves a line in the game log and stores the progress. The coins and the progress are
/// one save: both are written, or (the save failing, which the player is told) neither, and the
/// quest stays open for the next visit.
#include <optional>
#include <string>

#include "Larkmoor/Common/MasterData/Entity_Quest.h"

namespace larkmoor {

class QuestMasterDataRepository;
class QuestSaveDataRepository;
class RewardMasterDataRepository;
class SaveDataManager;

class Quest {
 public:
  /// The kinds of what clears a quest (the quest table's condition); only reaching a spot is
  /// built here, defeats are the other world's.
  enum class QuestType : int { None = 0, Find = 1, Defeat = 2 };

  Quest(QuestMasterDataRepository& questMasterDataRepository, QuestSaveDataRepository& questSaveDataRepository,
        RewardMasterDataRepository& rewardMasterDataRepository, SaveDataManager& saveDataManager)
      : _questMasterDataRepository(questMasterDataRepository),
        _questSaveDataRepository(questSaveDataRepository),
        _rewardMasterDataRepository(rewardMasterDataRepository),
        _saveDataManager(saveDataManager) {}

  /// Whether the quest is cleared (its record is made when there is none). The two counts are
  /// for kinds of quest not built yet.
  bool IsClear(int questId, int defeatEnemyNum = 0, int itemNum = 0);
  /// Clears the quest: its log line, its progress and its reward. The coins paid, or nothing
  /// when the quest is not in the table or the save failed.
  std::optional<int> Clear(int questId);
  /// Adds the reward to the money and stores the progress list, as one save; the coins, or
  /// nothing when the save failed.
  std::optional<int> GiveReward(int questId, const Entity_Quest::Param& quest);

  /// A body entered the quest's spot: clears it unless it is cleared already. The coins paid.
  std::optional<int> OnTriggerEnter(int questId);
  /// Quests cleared by touching a solid body or by a defeat are not built: an error is logged.
  void OnCollisionEnter(int questId);
  void OnDefeatEnemy(int questId);

  /// "Mission:3:QuestGymnasiumをクリアしました".
  static std::string LogLine(int questId, const std::string& name);

 private:
  QuestMasterDataRepository& _questMasterDataRepository;
  QuestSaveDataRepository& _questSaveDataRepository;
  RewardMasterDataRepository& _rewardMasterDataRepository;
  SaveDataManager& _saveDataManager;
};

}  // namespace larkmoor
