#pragma once
/// The daily reset: a stamp of the local date of the last reset, and the watched-video counter
/// it sets back to 0.
#include "Larkmoor/InGame/Reward/TimeUtil.h"

namespace larkmoor {

class SaveDataManager;

class DailyBonus {
 public:
  explicit DailyBonus(SaveDataManager& saveDataManager) : _saveDataManager(saveDataManager) {}

  /// year x 10000 + month x 100 + day of the local date: later days give larger numbers.
  static int GetTodayInt();
  static int TodayIntOf(TimePoint time);
  /// Today comes after the stored stamp (always, with none stored).
  bool ShouldResetDailyBonus() const;
  /// Stamps today and sets the watched videos to 0, in one write.
  void ResetDailyBonus();
  /// A reset has been stamped at least once.
  bool HasResetStamp() const;

 private:
  SaveDataManager& _saveDataManager;
};

}  // namespace larkmoor
