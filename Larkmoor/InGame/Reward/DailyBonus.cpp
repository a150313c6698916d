/*
 * Turns the local calendar day into one comparable number and restarts the day's video count.
 */
#include "Larkmoor/InGame/Reward/DailyBonus.h"

#include <ctime>

#include "Engine/Platform/Clock.h"
#include "Larkmoor/Share/SaveDataManager.h"

namespace larkmoor {

int DailyBonus::TodayIntOf(TimePoint time) {
  const std::time_t t = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_year counts from 1900 and tm_mon from 0: 5 March 2024 gives 20240000 + 300 + 5 = 20240305.
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

int DailyBonus::GetTodayInt() {
  return TodayIntOf(engine::Clock::Now());
}

bool DailyBonus::ShouldResetDailyBonus() const {
  // Only the sign counts, not the size: 20240201 - 20240131 is 70, though one day passed.
  return GetTodayInt() - _saveDataManager.LoadResettedDailyBonusDateTime() > 0;
}

bool DailyBonus::HasResetStamp() const {
  return _saveDataManager.KeyExists(SaveDataManager::RecordType_DailyBonusResettedDateTime);
}

void DailyBonus::ResetDailyBonus() {
  auto transaction = _saveDataManager.BeginTransaction();
  _saveDataManager.SaveResettedDailyBonusDateTime(GetTodayInt());
  _saveDataManager.SaveWatchPointAddedVideoTimes(0);
  transaction.Commit();
}

}  // namespace larkmoor
