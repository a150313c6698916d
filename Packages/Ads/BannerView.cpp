/*
 * Moves a banner through its phases with atomic swaps, since calls come from the main thread and
 * load answers from the SDK's thread, while MobileAds polls IsShown to draw or remove the strip.
 */
#include "Packages/Ads/BannerView.h"

#include "Packages/Ads/MobileAds.h"

namespace ads {

using detail::AdPhase;

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size, AdPosition position) {
  std::shared_ptr<BannerView> banner(new BannerView(std::move(adUnitId), size, position));
  MobileAds::Current().TrackBanner(banner);
  return banner;
}

void BannerView::LoadAd(const AdRequest& /*request*/) {
  AdPhase phase = _phase.load();
  do {
    // Loading, Loaded and Destroyed refuse a new load. A failed swap refreshes phase, so this test
    // runs again on the current value.
    if (phase != AdPhase::Idle && phase != AdPhase::Failed) return;
  } while (!_phase.compare_exchange_weak(phase, AdPhase::Loading));
  auto& sdk = MobileAds::Current();
  ++sdk.Stats().bannerLoads;
  LoadOutcome outcome = sdk.DecideLoad(_adUnitId);
  sdk.Answer(
      [self = shared_from_this(), outcome] {
        AdPhase loading = AdPhase::Loading;
        // If Destroy came during the wait, the swap fails and neither event is raised.
        if (!self->_phase.compare_exchange_strong(loading, outcome.filled ? AdPhase::Loaded : AdPhase::Failed)) return;
        if (outcome.filled) {
          self->OnAdLoaded.Raise();
        } else {
          self->OnAdFailedToLoad.Raise({outcome.message});
        }
      },
      sdk.Settings().loadSeconds);
}

void BannerView::Destroy() {
  _phase.store(AdPhase::Destroyed);
}

void BannerView::Press() {
  MobileAds::Current().Thread().Post([self = shared_from_this()] {
    self->OnAdOpening.Raise();
    self->OnAdLeavingApplication.Raise();
  });
}

}  // namespace ads
