#pragma once
/// A full-screen advertisement for one ad unit: load it, show it once, destroy it. Its events
/// come from the SDK's thread.
#include <atomic>
#include <memory>
#include <string>

#include "Packages/Ads/AdEvent.h"
#include "Packages/Ads/AdPhase.h"
#include "Packages/Ads/AdTypes.h"

namespace ads {

class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
 public:
  static std::shared_ptr<InterstitialAd> Create(std::string adUnitId);
  InterstitialAd(const InterstitialAd&) = delete;
  InterstitialAd& operator=(const InterstitialAd&) = delete;

  /// Asks the network for an advertisement; an object loads once (later calls are ignored).
  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return _phase.load() == detail::AdPhase::Loaded; }
  /// Covers the screen with the advertisement if it is loaded; otherwise logs and does nothing.
  void Show();
  /// Releases the advertisement; one on screen disappears.
  void Destroy();
  const std::string& AdUnitId() const { return _adUnitId; }

  AdEvent<> OnAdLoaded;
  AdEvent<const AdFailedToLoadEventArgs&> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdClosed;
  AdEvent<> OnAdLeavingApplication;

 private:
  explicit InterstitialAd(std::string adUnitId) : _adUnitId(std::move(adUnitId)) {}
  void Close();

  std::string _adUnitId;
  std::atomic<detail::AdPhase> _phase{detail::AdPhase::Idle};
};

}  // namespace ads
