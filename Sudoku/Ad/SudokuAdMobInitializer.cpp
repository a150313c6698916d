/*
 * Logs and starts the ads SDK with the identifier that testMode selects, so testMode and
 * AndroidAppId must be set before Initialize.
 */
#include "Sudoku/Ad/SudokuAdMobInitializer.h"

#include "Engine/Core/Debug.h"
#include "Packages/Ads/AdTypes.h"
#include "Packages/Ads/MobileAds.h"

namespace sudoku {

void SudokuAdMobInitializer::Initialize() {
  engine::Debug::Log("AdMobInitializer.Initialize");
  ads::MobileAds::Initialize(GetAppId());
}

std::string SudokuAdMobInitializer::GetAppId() {
  return testMode ? ads::TestAdUnits::AppId : AndroidAppId;
}

}  // namespace sudoku
