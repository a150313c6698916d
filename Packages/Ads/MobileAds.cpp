/*
 * Decides what loads get, holds delayed answers until their game time comes, and keeps the drawn
 * strips in step with their banners. An ad object calls DecideLoad and then Answer; OnInput later
 * posts the due answers to the SDK's thread. The pending and banner lists have no lock, so only
 * the main thread may reach them.
 */
#include "Packages/Ads/MobileAds.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Packages/Ads/AdCanvas.h"
#include "Packages/Ads/BannerView.h"
#include "Packages/Ads/RewardBasedVideoAd.h"

namespace ads {

MobileAds::MobileAds(engine::Runtime& runtime)
    : _runtime(runtime), _canvas(std::make_unique<detail::AdCanvas>()), _thread(std::make_unique<AdsThread>()) {
  // A missing platform service counts as headless. The seed is read after this choice, so it comes
  // from the settings in force.
  if (auto* platform = runtime.FindService<engine::PlatformSettings>(); !platform || platform->headless) {
    _settings = AdsSettings::Deterministic();
  }
  _fillRandom.seed(_settings.seed);
}

MobileAds::~MobileAds() {
  // The thread goes first: after this, nothing runs that could reach the ads or the canvas.
  _thread.reset();
}

MobileAds& MobileAds::Current() {
  return engine::Runtime::Current().GetService<MobileAds>();
}

void MobileAds::Initialize(const std::string& appId, std::function<void()> onInitialized) {
  auto& sdk = Current();
  if (appId.empty()) engine::Debug::LogWarning("MobileAds: started without an application identifier");
  sdk._appId = appId;
  sdk.Thread().Post([done = std::move(onInitialized)] {
    if (done) done();
  });
}

RewardBasedVideoAd& MobileAds::RewardedVideo() {
  if (!_rewardedVideo) _rewardedVideo = std::make_shared<RewardBasedVideoAd>();
  return *_rewardedVideo;
}

LoadOutcome MobileAds::DecideLoad(const std::string& unitId) {
  // The order of the checks decides the message: an empty id is reported even when the network is
  // unreachable too.
  if (unitId.empty()) return {false, "Invalid ad unit id"};
  auto* platform = _runtime.FindService<engine::PlatformSettings>();
  if (!_settings.reachable || (platform && platform->offline)) return {false, "Network Error"};
  if (!_settings.failure.empty()) return {false, _settings.failure};
  if (_settings.fillRate < 1.0) {
    std::uniform_real_distribution<double> roll(0.0, 1.0);
    // The roll lies in [0, 1), so at a rate of 0.25 a roll of 0.1 fills and 0.25 does not, and a
    // rate of 0 never fills.
    if (roll(_fillRandom) >= _settings.fillRate) return {false, "No fill"};
  }
  return {true, {}};
}

void MobileAds::Answer(std::function<void()> answer, double seconds) {
  // Without a delay the answer skips the queue and does not wait for the next OnInput.
  if (seconds <= 0) {
    _thread->Post(std::move(answer));
    return;
  }
  _pending.push_back({_runtime.ElapsedTime() + seconds, std::move(answer)});
}

void MobileAds::TrackBanner(const std::shared_ptr<BannerView>& banner) {
  _banners.push_back({banner, nullptr});
}

void MobileAds::OnInput() {
  // Frame times add up in float steps; the tolerance keeps "after 1 s" at exactly 30 frames.
  const double now = _runtime.ElapsedTime() + 1e-6;
  for (auto it = _pending.begin(); it != _pending.end();) {
    if (it->due > now) {
      ++it;
      continue;
    }
    _thread->Post(std::move(it->answer));
    // erase returns the next element, so the loop goes on without a step, and answers due together
    // are posted in the order they were added.
    it = _pending.erase(it);
  }
  // Banner strips follow their banners: shown once loaded, gone when hidden or destroyed.
  for (auto& tracked : _banners) {
    // An expired banner counts as not shown, so its strip is removed in this same pass and its
    // entry dropped below.
    auto banner = tracked.banner.lock();
    const bool shown = banner && banner->IsShown();
    if (shown && !tracked.strip) {
      std::weak_ptr<BannerView> weak = banner;
      tracked.strip =
          _canvas->BuildBanner(TestAdUnits::IsTestUnit(banner->AdUnitId()), banner->Size(), banner->Position(), [weak] {
            if (auto pressed = weak.lock()) pressed->Press();
          });
    } else if (!shown && tracked.strip) {
      engine::Object::Destroy(tracked.strip.Get());
      tracked.strip.Reset();
    }
  }
  std::erase_if(_banners, [](const TrackedBanner& tracked) { return tracked.banner.expired() && !tracked.strip; });
}

void MobileAds::OnPresent() {
  if (_settings.settleEachFrame) _thread->Settle();
}

}  // namespace ads
