/*
 * Drives the shared rewarded video from load to show to close, then back to Idle so that it can
 * load again. Atomic swaps on the phase decide which call or answer takes effect. The canvas
 * callbacks hold the object weakly and post its events to the SDK's thread.
 */
#include "Packages/Ads/RewardBasedVideoAd.h"

#include "Engine/Core/Debug.h"
#include "Packages/Ads/AdCanvas.h"
#include "Packages/Ads/MobileAds.h"

namespace ads {

using detail::AdPhase;

RewardBasedVideoAd& RewardBasedVideoAd::Instance() {
  return MobileAds::Current().RewardedVideo();
}

void RewardBasedVideoAd::LoadAd(const AdRequest& /*request*/, const std::string& adUnitId) {
  AdPhase phase = _phase.load();
  do {
    // A failed video may load again, as may an idle one. When the swap fails, phase holds the
    // fresh value and is tested again.
    if (phase == AdPhase::Loading || phase == AdPhase::Loaded || phase == AdPhase::Showing) return;
  } while (!_phase.compare_exchange_weak(phase, AdPhase::Loading));
  // Set only after the swap to Loading, so an ignored call leaves the unit that Show reads
  // unchanged.
  _adUnitId = adUnitId;
  auto& sdk = MobileAds::Current();
  ++sdk.Stats().videoLoads;
  LoadOutcome outcome = sdk.DecideLoad(adUnitId);
  sdk.Answer(
      [self = shared_from_this(), outcome] {
        AdPhase loading = AdPhase::Loading;
        if (!self->_phase.compare_exchange_strong(loading, outcome.filled ? AdPhase::Loaded : AdPhase::Failed)) return;
        if (outcome.filled) {
          self->OnAdLoaded.Raise();
        } else {
          self->OnAdFailedToLoad.Raise({outcome.message});
        }
      },
      sdk.Settings().loadSeconds);
}

void RewardBasedVideoAd::Show() {
  AdPhase loaded = AdPhase::Loaded;
  // The swap uses up Loaded, so a second Show only logs.
  if (!_phase.compare_exchange_strong(loaded, AdPhase::Showing)) {
    engine::Debug::LogWarning("RewardBasedVideoAd: Show() before a video loaded; nothing is shown");
    return;
  }
  auto& sdk = MobileAds::Current();
  ++sdk.Stats().videosShown;
  std::weak_ptr<RewardBasedVideoAd> weak = weak_from_this();
  sdk.Canvas().ShowVideo(
      TestAdUnits::IsTestUnit(_adUnitId), sdk.Settings().closeButtonSeconds, sdk.Settings().videoSeconds,
      [weak] {
        // The reward leaves the phase at Showing; only the close callback ends the showing.
        if (auto self = weak.lock()) {
          MobileAds::Current().Thread().Post([self] { self->OnAdRewarded.Raise(TestReward()); });
        }
      },
      [weak] {
        auto self = weak.lock();
        if (!self) return;
        AdPhase showing = AdPhase::Showing;
        // The video is used up: the next load may start at once.
        if (!self->_phase.compare_exchange_strong(showing, AdPhase::Idle)) return;
        MobileAds::Current().Thread().Post([self] { self->OnAdClosed.Raise(); });
      },
      [weak] {
        if (auto self = weak.lock())
          MobileAds::Current().Thread().Post([self] { self->OnAdLeavingApplication.Raise(); });
      });
  // One posted job raises both events, which keeps OnAdOpening before OnAdStarted.
  sdk.Thread().Post([self = shared_from_this()] {
    self->OnAdOpening.Raise();
    self->OnAdStarted.Raise();
  });
}

}  // namespace ads
