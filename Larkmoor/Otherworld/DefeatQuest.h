#pragma once
/// The quests of the table that ask for a defeat (condition Defeat): when the player defeats
/// the enemy each one not cleared yet is cleared, its reward is added to the money and the
/// progress list is stored, all in one write; its line waits for the town's game log.
#include <string>
#include <vector>

namespace larkmoor {

class QuestMasterDataRepository;
class QuestSaveDataRepository;
class RewardMasterDataRepository;

class DefeatQuest {
 public:
  /// The quest table's condition of a defeat quest (the quest kinds None 0, Find 1, Defeat 2).
  static constexpr int DefeatCondition = 2;

  struct Cleared {
    int questId = 0;
    /// The quest's name (a text key: "QuestDragon").
    std::string name;
    int money = 0;
    /// The reward's name (a text key: "RewardCoins200").
    std::string rewardName;
    bool operator==(const Cleared&) const = default;
  };

  DefeatQuest(QuestMasterDataRepository& questMasterDataRepository, QuestSaveDataRepository& questSaveDataRepository,
              RewardMasterDataRepository& rewardMasterDataRepository)
      : _questMasterDataRepository(questMasterDataRepository),
        _questSaveDataRepository(questSaveDataRepository),
        _rewardMasterDataRepository(rewardMasterDataRepository) {}

  /// Clears the defeat quests not cleared before; returns them (none on a later defeat, none
  /// when the write failed: the player is told, and a later defeat clears them).
  std::vector<Cleared> OnEnemyDefeated();
  /// The log line of a cleared quest: "Mission:12:QuestDragonをクリアしました".
  static std::string LogLine(int questId, const std::string& name);

 private:
  QuestMasterDataRepository& _questMasterDataRepository;
  QuestSaveDataRepository& _questSaveDataRepository;
  RewardMasterDataRepository& _rewardMasterDataRepository;
};

}  // namespace larkmoor
