#pragma once
/// The Sudoku rewarded video (a second chance after too many mistakes, hints): keeps the SDK's
/// video loaded and shows it on request; its listeners hear on the main thread, in the next
/// frame, that the reward was earned and that the video closed, in that order. A failed load is
/// tried again 30 seconds later once the device is online. Lives for the whole run.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Routine.h"
#include "FennickFramework/Ad/AdMobConstants.h"
#include "Shared/PersistentSingleton.h"
#include "Sudoku/Ad/SudokuAdFlags.h"
#include "Sudoku/Ad/SudokuAdInterfaces.h"

namespace ads {
class RewardBasedVideoAd;
}

namespace sudoku {

class SudokuAdMobRewardVideo : public shared::PersistentSingleton<SudokuAdMobRewardVideo>, public ISudokuRewardVideo {
 public:
  static constexpr double RetrySeconds = 30.0;

  bool IsLoaded() const override;
  bool Show() override;
  engine::Event<>& OnAdRewarded() override { return _onAdRewarded; }
  engine::Event<>& OnAdClose() override { return _onAdClose; }
  std::string GetAdUnitId() const;
  /// Waiting to try a failed load again.
  bool IsWaitingToRetry() const;

  bool testMode = fennick::AdMobConstants::IsTestMode;  // NOLINT(readability-identifier-naming)
  std::string iOSAdUnitId;                              // NOLINT(readability-identifier-naming)
  std::string AndroidAdUnitId;                          // NOLINT(readability-identifier-naming)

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

  ads::RewardBasedVideoAd* _rewardBasedVideo = nullptr;
  std::shared_ptr<detail::SudokuRewardVideoFlags> _flags;
  std::shared_ptr<Requests> _requests = std::make_shared<Requests>();
  std::vector<std::function<void()>> _unsubscribe;
  engine::RoutineHandle _retry = 0;
  engine::Event<> _onAdRewarded;
  engine::Event<> _onAdClose;
};

}  // namespace sudoku
