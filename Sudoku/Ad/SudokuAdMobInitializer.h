#pragma once
/// Starts the ads SDK for the Sudoku game's application identifier. The game starts the SDK once
/// when it loads (fennick::AdMobInitializer); this one is there for a build of Sudoku on its own.
#include <string>

#include "FennickFramework/Ad/AdMobConstants.h"

namespace sudoku {

class SudokuAdMobInitializer {
 public:
  /// Logs "AdMobInitializer.Initialize" and starts the SDK with GetAppId().
  static void Initialize();
  /// The SDK's test application identifier in test mode, else the Android one.
  static std::string GetAppId();

  static inline bool testMode = fennick::AdMobConstants::IsTestMode;  // NOLINT(readability-identifier-naming)
  static inline std::string iOSAppId;                                 // NOLINT(readability-identifier-naming)
  static inline std::string AndroidAppId;                             // NOLINT(readability-identifier-naming)
};

}  // namespace sudoku
