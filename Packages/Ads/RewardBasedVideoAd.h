#pragma once
/// The one rewarded video of the SDK: load it for a unit, show it; the viewer earns the reward by
/// watching to the end, and the video closes when the viewer closes it (early: no reward). Its
/// events come from the SDK's thread.
#include <atomic>
#include <memory>
#include <string>

#include "Packages/Ads/AdEvent.h"
#include "Packages/Ads/AdPhase.h"
#include "Packages/Ads/AdTypes.h"

namespace ads {

class RewardBasedVideoAd : public std::enable_shared_from_this<RewardBasedVideoAd> {
 public:
  RewardBasedVideoAd() = default;
  RewardBasedVideoAd(const RewardBasedVideoAd&) = delete;
  RewardBasedVideoAd& operator=(const RewardBasedVideoAd&) = delete;

  /// The shared object of the current runtime's SDK.
  static RewardBasedVideoAd& Instance();

  /// Loads a video for `adUnitId`; ignored while one is loading, loaded or on screen.
  void LoadAd(const AdRequest& request, const std::string& adUnitId);
  bool IsLoaded() const { return _phase.load() == detail::AdPhase::Loaded; }
  /// Plays the loaded video over the screen; otherwise logs and does nothing.
  void Show();

  /// What a completed video pays.
  static Reward TestReward() { return {"coins", 10}; }

  AdEvent<> OnAdLoaded;
  AdEvent<const AdFailedToLoadEventArgs&> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdStarted;
  AdEvent<const Reward&> OnAdRewarded;
  AdEvent<> OnAdClosed;
  AdEvent<> OnAdLeavingApplication;

 private:
  std::string _adUnitId;
  std::atomic<detail::AdPhase> _phase{detail::AdPhase::Idle};
};

}  // namespace ads
