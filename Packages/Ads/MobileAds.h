#pragma once
/// The stand-in mobile ads SDK of one runtime: start-up with an application identifier, the
/// network's settings, the SDK's own thread, and the canvas it draws its advertisements on, above
/// every scene. Ad objects (BannerView, InterstitialAd, RewardBasedVideoAd) are made and used on
/// the main thread; their events are raised on the SDK's thread.
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/RuntimeService.h"
#include "Packages/Ads/AdsSettings.h"
#include "Packages/Ads/AdsThread.h"

namespace engine {
class Runtime;
}

namespace ads {

class BannerView;
class RewardBasedVideoAd;

namespace detail {
class AdCanvas;
}

/// What the SDK did in this run; the main thread reads and writes it.
struct AdsStats {
  int bannerLoads = 0;
  int interstitialLoads = 0;
  int videoLoads = 0;
  int interstitialsShown = 0;
  int videosShown = 0;
};

/// The network's answer to one load, decided when the load is asked for.
struct LoadOutcome {
  bool filled = false;
  std::string message;
};

class MobileAds : public engine::RuntimeService {
 public:
  explicit MobileAds(engine::Runtime& runtime);
  ~MobileAds() override;

  /// The SDK of the current runtime, started on first use.
  static MobileAds& Current();
  /// Starts the SDK for `appId`; `onInitialized` runs on the SDK's thread when it is ready.
  static void Initialize(const std::string& appId, std::function<void()> onInitialized = {});

  /// The network's behaviour; a headless run starts with AdsSettings::Deterministic().
  AdsSettings& Settings() { return _settings; }
  AdsStats& Stats() { return _stats; }
  const std::string& AppId() const { return _appId; }
  AdsThread& Thread() { return *_thread; }
  /// The shared rewarded-video object of this runtime.
  RewardBasedVideoAd& RewardedVideo();

  /// Decides what a load of `unitId` gets (main thread): unreachable network, the configured
  /// failure, or the fill rate.
  LoadOutcome DecideLoad(const std::string& unitId);
  /// Runs `answer` on the SDK's thread once `seconds` of game time have passed.
  void Answer(std::function<void()> answer, double seconds);
  detail::AdCanvas& Canvas() { return *_canvas; }
  void TrackBanner(const std::shared_ptr<BannerView>& banner);

  void OnInput() override;
  void OnPresent() override;

 private:
  engine::Runtime& _runtime;
  AdsSettings _settings;
  AdsStats _stats;
  std::string _appId;
  std::mt19937 _fillRandom;
  std::unique_ptr<detail::AdCanvas> _canvas;
  struct TrackedBanner {
    std::weak_ptr<BannerView> banner;
    engine::Ref<engine::GameObject> strip;
  };
  std::vector<TrackedBanner> _banners;
  std::shared_ptr<RewardBasedVideoAd> _rewardedVideo;
  struct PendingAnswer {
    double due;
    std::function<void()> answer;
  };
  std::vector<PendingAnswer> _pending;
  // Last, so it is joined first: nothing the SDK's thread touches goes before it.
  std::unique_ptr<AdsThread> _thread;
};

}  // namespace ads
