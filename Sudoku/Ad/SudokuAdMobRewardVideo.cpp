/*
 * Connects the SDK's shared rewarded video to main-thread events. The SDK's handlers set atomic
 * flags, and Update takes each one with exchange, so a report is handled once, then requests
 * videos and raises the events. Two kinds of flags are in play: _flags, shared through the
 * runtime, carries reward and close, while _requests asks for a reload after a close or a delayed
 * retry after a failed load. Awake must come before Start, because the handlers copy the _flags
 * pointer when they subscribe.
 */
#include "Sudoku/Ad/SudokuAdMobRewardVideo.h"

#include <cmath>
#include <sstream>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Application.h"
#include "Packages/Ads/RewardBasedVideoAd.h"

namespace sudoku {
namespace {

std::string RewardAmountText(double amount) {
  // Whole amounts lose their decimals: 10.0 gives "10", while 2.5 goes through the stream and
  // gives "2.5". The bound keeps the cast within the range of long long.
  if (std::floor(amount) == amount && std::abs(amount) < 1e15) return std::to_string(static_cast<long long>(amount));
  std::ostringstream text;
  text << amount;
  return text.str();
}

// Adds the handler and returns the call that removes it again. The event is captured by reference,
// so it must still exist when that call is made.
template <class Event, class Handler>
std::function<void()> ListenToVideo(Event& event, Handler handler) {
  auto id = event.Add(std::move(handler));
  return [&event, id] { event.Remove(id); };
}

}  // namespace

void SudokuAdMobRewardVideo::Awake() {
  _flags = detail::SudokuAdFlags::Current().rewardVideo;
  _flags->closed = false;
  _flags->rewarded = false;
  _onAdRewarded.Clear();
  _onAdClose.Clear();
}

void SudokuAdMobRewardVideo::Start() {
  _rewardBasedVideo = &ads::RewardBasedVideoAd::Instance();
  Subscribe();
  RequestRewardBasedVideo();
}

void SudokuAdMobRewardVideo::Subscribe() {
  auto& video = *_rewardBasedVideo;
  // On the SDK's thread: log and set flags, nothing else.
  _unsubscribe.push_back(
      ListenToVideo(video.OnAdLoaded, [] { engine::Debug::Log("HandleRewardBasedVideoLoaded event received"); }));
  _unsubscribe.push_back(
      ListenToVideo(video.OnAdFailedToLoad, [requests = _requests](const ads::AdFailedToLoadEventArgs& args) {
        engine::Debug::Log("HandleRewardBasedVideoFailedToLoad event received with message: " + args.Message);
        requests->retry = true;
      }));
  _unsubscribe.push_back(
      ListenToVideo(video.OnAdOpening, [] { engine::Debug::Log("HandleRewardBasedVideoOpened event received"); }));
  _unsubscribe.push_back(
      ListenToVideo(video.OnAdStarted, [] { engine::Debug::Log("HandleRewardBasedVideoStarted event received"); }));
  _unsubscribe.push_back(ListenToVideo(video.OnAdRewarded, [flags = _flags](const ads::Reward& reward) {
    engine::Debug::Log("HandleRewardBasedVideoRewarded event received for " + RewardAmountText(reward.Amount) + " " +
                       reward.Type);
    engine::Debug::Log("AdMob Rewarded");
    flags->rewarded = true;
  }));
  _unsubscribe.push_back(ListenToVideo(video.OnAdClosed, [flags = _flags, requests = _requests] {
    // Set before the close flag, which Update reads first: a close seen there has its reload
    // request in the same pass.
    requests->reload = true;
    engine::Debug::Log("AdMob Closed");
    engine::Debug::Log("HandleRewardBasedVideoClosed event received");
    flags->closed = true;
  }));
  _unsubscribe.push_back(ListenToVideo(video.OnAdLeavingApplication, [] {
    engine::Debug::Log("HandleRewardBasedVideoLeftApplication event received");
  }));
}

void SudokuAdMobRewardVideo::RequestRewardBasedVideo() {
  if (_rewardBasedVideo) _rewardBasedVideo->LoadAd(ads::AdRequest::Builder().Build(), GetAdUnitId());
}

bool SudokuAdMobRewardVideo::IsLoaded() const {
  return _rewardBasedVideo && _rewardBasedVideo->IsLoaded();
}

bool SudokuAdMobRewardVideo::Show() {
  if (!IsLoaded()) return false;
  // Cleared before the video starts, so a report left from an earlier one is not counted for this
  // one.
  _flags->rewarded = false;
  _flags->closed = false;
  _rewardBasedVideo->Show();
  return true;
}

std::string SudokuAdMobRewardVideo::GetAdUnitId() const {
  return testMode ? ads::TestAdUnits::RewardedVideo : AndroidAdUnitId;
}

bool SudokuAdMobRewardVideo::IsWaitingToRetry() const {
  // Zero means that no wait was ever started. The id stays set after the routine ends, so the
  // scheduler has to be asked as well.
  return _retry != 0 && engine::Runtime::Current().GetScheduler().IsRunning(_retry);
}

// Waits before the first check, so a retry comes at least RetrySeconds after the failure even when
// the network is up. While it is unreachable the wait repeats; otherwise one request is made and
// the routine ends, and a further failure starts a new one through Update.
engine::Routine SudokuAdMobRewardVideo::WaitForConnectionAndReload() {
  while (true) {
    co_await engine::WaitForSeconds(RetrySeconds);
    if (engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable) {
      RequestRewardBasedVideo();
      co_return;
    }
  }
}

void SudokuAdMobRewardVideo::Update() {
  // The close first: the SDK reports a reward before the close, so a close seen here comes with
  // its reward, and the listeners hear them in that order.
  const bool closed = _flags->closed.exchange(false);
  const bool rewarded = _flags->rewarded.exchange(false);
  if (_requests->reload.exchange(false)) RequestRewardBasedVideo();
  // The exchange stands first, so the flag is used up even while a wait is running, and several
  // failures share that one wait.
  if (_requests->retry.exchange(false) && !IsWaitingToRetry()) _retry = StartCoroutine(WaitForConnectionAndReload());
  if (rewarded) _onAdRewarded.Raise();
  if (closed) _onAdClose.Raise();
}

void SudokuAdMobRewardVideo::OnDestroy() {
  // The video is shared and not owned here, so the handlers have to be taken off it one by one.
  for (auto& unsubscribe : _unsubscribe) unsubscribe();
  _unsubscribe.clear();
  _onAdRewarded.Clear();
  _onAdClose.Clear();
}

}  // namespace sudoku
