#pragma once
/// Starts the ads SDK once, when the game loads.
#include <string>

#include "FennickFramework/Ad/AdMobConstants.h"

namespace fennick {

class AdMobInitializer {
 public:
  /// Logs "AdMobInitializer.Initialize" and starts the SDK with GetAppId().
  static void Initialize();
  /// The SDK's test application identifier in test mode, else the Android one.
  static std::string GetAppId();

  static inline bool testMode = AdMobConstants::IsTestMode;  // NOLINT(readability-identifier-naming)
  static inline std::string iOSAppId;                        // NOLINT(readability-identifier-naming)
  static inline std::string AndroidAppId;                    // NOLINT(readability-identifier-naming)
};

}  // namespace fennick
