#pragma once
/// What a watched bonus video pays: RewardVideoAdditionalMoney coins and one more on the day's
/// video count, in one write, refused once the day's WatchPointAddedVideoTimesPerDay are used.
namespace larkmoor {

class SaveDataManager;

class BonusVideoReward {
 public:
  explicit BonusVideoReward(SaveDataManager& saveDataManager) : _saveDataManager(saveDataManager) {}

  /// False (and nothing changes) when today's videos are used up.
  bool Grant();

 private:
  SaveDataManager& _saveDataManager;
};

}  // namespace larkmoor
