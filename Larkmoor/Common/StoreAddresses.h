#pragma once
/// Where the game's store page, feedback form and app-information service are (configuration).
#include <string>

namespace larkmoor {

struct StoreAddresses {
  static constexpr const char* BundleIdentifier = "com.fennick.larkmoor";
  static constexpr const char* StorePageUrl = "https://play.google.com/store/apps/details?id=com.fennick.larkmoor";
  static constexpr const char* FeedbackFormUrl = "https://fennick.example/larkmoor/feedback";
  /// The environment variable that names the app-information server: "local" for the development
  /// server (Tools/appinfo-server), or a base address ("https://example.com/api/"). Without it the
  /// cross-promotion asks nothing.
  static constexpr const char* AppInfoServerVariable = "LARKMOOR_APPINFO_SERVER";
};

}  // namespace larkmoor
