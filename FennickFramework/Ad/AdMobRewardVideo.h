#pragma once
/// Keeps the SDK's rewarded video loaded and shows it on request; tells its listeners, on the main
/// thread in the next frame, that the viewer earned the reward and that the video closed (in that
/// order when both arrive before the same frame). A failed load is tried again every 30 seconds
/// once the device is online. Lives for the whole run.
#include <atomic>
#include <memory>
#include <string>

#include "Engine/Core/Routine.h"
#include "FennickFramework/Ad/AdFlags.h"
#include "FennickFramework/Ad/AdMobConstants.h"
#include "FennickFramework/Ad/AtomicEvent.h"
#include "Packages/Ads/AdEvent.h"
#include "Shared/PersistentSingleton.h"

namespace ads {
class RewardBasedVideoAd;
}

namespace fennick {

class AdMobRewardVideo : public shared::PersistentSingleton<AdMobRewardVideo> {
 public:
  /// Seconds between two reachability checks after a failed load.
  static constexpr double RetrySeconds = 30.0;

  bool IsLoaded() const;
  /// Plays the video if one is ready; false (and nothing changes) when none is.
  bool Show();
  /// The SDK's test rewarded-video unit in test mode, else the Android one.
  std::string GetAdUnitId() const;
  /// Waiting to try a failed load again.
  bool IsWaitingToRetry() const;

  /// Told once per earned reward, on the main thread.
  AtomicEvent OnAdRewarded;
  /// Told once per close, on the main thread, after OnAdRewarded.
  AtomicEvent OnAdClose;

  bool testMode = AdMobConstants::IsTestMode;  // NOLINT(readability-identifier-naming)
  std::string iOSAdUnitId;                     // NOLINT(readability-identifier-naming)
  std::string AndroidAdUnitId;                 // NOLINT(readability-identifier-naming)

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // What the SDK's thread asks the main thread to do next.
  struct Requests {
    std::atomic<bool> reload{false};
    std::atomic<bool> retry{false};
  };

  void Subscribe();
  void RequestRewardBasedVideo();
  engine::Routine WaitForConnectionAndReload();

  ads::RewardBasedVideoAd* rewardBasedVideo = nullptr;  // NOLINT(readability-identifier-naming)
  std::shared_ptr<detail::RewardVideoFlags> _flags;
  std::shared_ptr<Requests> _requests = std::make_shared<Requests>();
  std::vector<std::function<void()>> _unsubscribe;
  engine::RoutineHandle _retry = 0;
};

}  // namespace fennick
