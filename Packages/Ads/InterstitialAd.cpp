/*
 * Takes one full-screen advertisement from Idle through Loading, Loaded and Showing to Closed,
 * where each step is an atomic swap that succeeds only from the expected phase. Show hands the
 * canvas its callbacks, and the events are raised on the SDK's thread. Destroy overrides whatever
 * phase it finds, so a later answer or close does nothing.
 */
#include "Packages/Ads/InterstitialAd.h"

#include "Engine/Core/Debug.h"
#include "Packages/Ads/AdCanvas.h"
#include "Packages/Ads/MobileAds.h"

namespace ads {

using detail::AdPhase;

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string adUnitId) {
  return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(adUnitId)));
}

void InterstitialAd::LoadAd(const AdRequest& /*request*/) {
  AdPhase idle = AdPhase::Idle;
  // Failed does not pass either, so another try after a failure needs a new object.
  if (!_phase.compare_exchange_strong(idle, AdPhase::Loading)) return;
  auto& sdk = MobileAds::Current();
  ++sdk.Stats().interstitialLoads;
  LoadOutcome outcome = sdk.DecideLoad(_adUnitId);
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

void InterstitialAd::Show() {
  AdPhase loaded = AdPhase::Loaded;
  if (!_phase.compare_exchange_strong(loaded, AdPhase::Showing)) {
    engine::Debug::LogWarning("InterstitialAd: Show() before the advertisement loaded; nothing is shown");
    return;
  }
  auto& sdk = MobileAds::Current();
  ++sdk.Stats().interstitialsShown;
  // The press callback holds the advertisement weakly and takes a strong reference just for the
  // posted event.
  std::weak_ptr<InterstitialAd> weak = weak_from_this();
  sdk.Canvas().ShowInterstitial(
      TestAdUnits::IsTestUnit(_adUnitId), sdk.Settings().closeButtonSeconds,
      // The screen keeps the advertisement alive until it is closed, even if its owner lets go.
      [self = shared_from_this()] { self->Close(); },
      [weak] {
        if (auto self = weak.lock())
          MobileAds::Current().Thread().Post([self] { self->OnAdLeavingApplication.Raise(); });
      });
  sdk.Thread().Post([self = shared_from_this()] { self->OnAdOpening.Raise(); });
}

void InterstitialAd::Close() {
  AdPhase showing = AdPhase::Showing;
  // After Destroy the phase is no longer Showing, so a late close raises no OnAdClosed.
  if (!_phase.compare_exchange_strong(showing, AdPhase::Closed)) return;
  MobileAds::Current().Thread().Post([self = shared_from_this()] { self->OnAdClosed.Raise(); });
}

void InterstitialAd::Destroy() {
  // The exchange returns the old phase, so the canvas is dismissed only while this advertisement
  // is on it.
  if (_phase.exchange(AdPhase::Destroyed) == AdPhase::Showing) MobileAds::Current().Canvas().DismissFullScreen();
}

}  // namespace ads
