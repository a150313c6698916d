#pragma once
/// The small value types of the ads SDK: the request, the banner's size and position, a reward
/// and the failure report.
#include <string>

namespace ads {

/// A request for an advertisement. The stand-in network targets nothing, so it carries nothing.
class AdRequest {
 public:
  class Builder {
   public:
    AdRequest Build() const { return AdRequest(); }
  };
};

/// A banner's size in reference units; SmartBanner spans the screen's width.
struct AdSize {
  int width;
  int height;
  bool fullWidth = false;

  static AdSize SmartBanner() { return {1080, 160, true}; }
  static AdSize Banner() { return {960, 150, false}; }
};

enum class AdPosition : int { Top = 0, Bottom = 1 };

/// What a rewarded video pays, as the network reports it.
struct Reward {
  std::string Type;
  double Amount = 0;
};

struct AdFailedToLoadEventArgs {
  std::string Message;
};

/// The identifiers this SDK publishes for trying it out; they always get test advertisements.
struct TestAdUnits {
  static constexpr const char* AppId = "ads-test-app~0000000000";
  static constexpr const char* Banner = "ads-test/banner";
  static constexpr const char* Interstitial = "ads-test/interstitial";
  static constexpr const char* RewardedVideo = "ads-test/rewarded-video";

  static bool IsTestUnit(const std::string& unitId) { return unitId.rfind("ads-test", 0) == 0; }
};

}  // namespace ads
