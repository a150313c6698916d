#pragma once
/// The puzzle package's hook for interstitial advertisements: the game hands it the function
/// that shows one (its own advertisement wrapper) and the package's screens ask through it.
#include <functional>
#include <utility>

namespace sudokupuzzle {

class AdvertisementManager {
 public:
  /// The function answers whether an advertisement was shown.
  void SetInterstitialShower(std::function<bool()> shower) { _interstitialShower = std::move(shower); }
  /// True when an advertisement was shown; false without a shower or when none was ready.
  bool ShowInterstitialAd() { return _interstitialShower ? _interstitialShower() : false; }

 private:
  std::function<bool()> _interstitialShower;
};

}  // namespace sudokupuzzle
