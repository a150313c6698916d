#pragma once
/// Where the game's store page, feedback form and app-information service are (configuration).
#include <string>

namespace larkmoor {

struct StoreAddresses {
  static constexpr const char* BundleIdentifier = "com.fennick.larkmoor";
  static constexpr const char* StorePageUrl = "https://play.google.com/store/apps/details?id=com.fennick.larkmoor";
  static constexpr const char* FeedbackFormUrl = "https://fennick.example/larkmoor/feedback";
  static constexpr const char* PrivacyPolicyUrl = "https://fennick.example/privacy";
  static constexpr const char* LicenseUrl = "https://fennick.example/larkmoor/licenses";
  static constexpr const char* OtherGamesUrl = "https://fennick.example/games";
  /// The game's page, shared with a screenshot (by the device's language).
  static constexpr const char* ShareLinkJapanese = "https://fennick.example/ja/larkmoor";
  static constexpr const char* ShareLinkEnglish = "https://fennick.example/larkmoor";
  /// The environment variable that names the app-information server: "local" for the development
  /// server (Tools/appinfo-server), or a base address ("https://example.com/api/"). Without it the
  /// cross-promotion asks nothing.
  static constexpr const char* AppInfoServerVariable = "LARKMOOR_APPINFO_SERVER";
};

}  // namespace larkmoor
