/*
 * Pays for one bonus video while the day's saved count is below the limit.
 */
#include "Larkmoor/InGame/Reward/BonusVideoReward.h"

#include "Engine/Core/Debug.h"
#include "Larkmoor/Share/GameConstants.h"
#include "Larkmoor/Share/SaveDataManager.h"

namespace larkmoor {

bool BonusVideoReward::Grant() {
  const int watched = _saveDataManager.LoadWatchPointAddedVideoTimes();
  if (watched >= GameConstants::WatchPointAddedVideoTimesPerDay) {
    engine::Debug::LogWarning("The bonus videos of today are used up: no coins for this one");
    return false;
  }
  // Coins and count share one transaction, so a video is not paid without being counted, nor
  // counted without being paid.
  auto transaction = _saveDataManager.BeginTransaction();
  _saveDataManager.SaveAddMoney(GameConstants::RewardVideoAdditionalMoney);
  _saveDataManager.SaveWatchPointAddedVideoTimes(watched + 1);
  transaction.Commit();
  return true;
}

}  // namespace larkmoor
