/*
 * Bridges the SDK's single rewarded video to main-thread listeners. Awake clears the shared flags,
 * then Start subscribes and requests the first load. From there the SDK's handlers only set
 * atomics, which Update takes once per frame and turns into loads, a retry routine or raised
 * events. A close leads straight to a new load, while a failed load goes through a timed wait
 * first. OnDestroy detaches every handler from the SDK object, which is not owned here.
 */
#include "FennickFramework/Ad/AdMobRewardVideo.h"

#include <cmath>
#include <sstream>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Application.h"
#include "Packages/Ads/RewardBasedVideoAd.h"

namespace fennick {
namespace {

std::string FormatAmount(double amount) {
  // Whole amounts lose their decimals, so 10.0 gives "10"; the 1e15 limit keeps the cast within
  // long long. Other values use the stream's six significant digits: 2.5 gives "2.5" and 1234.5678
  // gives "1234.57".
  if (std::floor(amount) == amount && std::abs(amount) < 1e15) return std::to_string(static_cast<long long>(amount));
  std::ostringstream text;
  text << amount;
  return text.str();
}

// Adds the handler and returns a function that removes it again, which lets events with different
// argument types share one cleanup list. The returned function refers to the event, so the event
// must outlive it.
template <class Event, class Handler>
std::function<void()> ListenOnSdk(Event& event, Handler handler) {
  auto id = event.Add(std::move(handler));
  return [&event, id] { event.Remove(id); };
}

}  // namespace

void AdMobRewardVideo::Awake() {
  _flags = detail::AdFlags::Current().rewardVideo;
  // The flag set is shared across the runtime, so a value left by an earlier holder would
  // otherwise be raised as a new event in the first Update.
  _flags->closed = false;
  _flags->rewarded = false;
  OnAdRewarded.Clear();
  OnAdClose.Clear();
}

void AdMobRewardVideo::Start() {
  rewardBasedVideo = &ads::RewardBasedVideoAd::Instance();
  Subscribe();
  RequestRewardBasedVideo();
}

void AdMobRewardVideo::Subscribe() {
  auto& video = *rewardBasedVideo;
  // The SDK calls these on its own thread: they log and set flags, nothing else.
  _unsubscribe.push_back(
      ListenOnSdk(video.OnAdLoaded, [] { engine::Debug::Log("HandleRewardBasedVideoLoaded event received"); }));
  _unsubscribe.push_back(
      ListenOnSdk(video.OnAdFailedToLoad, [requests = _requests](const ads::AdFailedToLoadEventArgs& args) {
        engine::Debug::Log("HandleRewardBasedVideoFailedToLoad event received with message: " + args.Message);
        // The wait is started by Update, since coroutines belong to the main thread.
        requests->retry = true;
      }));
  _unsubscribe.push_back(
      ListenOnSdk(video.OnAdOpening, [] { engine::Debug::Log("HandleRewardBasedVideoOpened event received"); }));
  _unsubscribe.push_back(
      ListenOnSdk(video.OnAdStarted, [] { engine::Debug::Log("HandleRewardBasedVideoStarted event received"); }));
  _unsubscribe.push_back(ListenOnSdk(video.OnAdRewarded, [flags = _flags](const ads::Reward& reward) {
    engine::Debug::Log("HandleRewardBasedVideoRewarded event received for " + FormatAmount(reward.Amount) + " " +
                       reward.Type);
    engine::Debug::Log("AdMob Rewarded");
    flags->rewarded = true;
  }));
  _unsubscribe.push_back(ListenOnSdk(video.OnAdClosed, [flags = _flags, requests = _requests] {
    // The reload request is this object's own, unlike the shared close flag, and it is set whether
    // or not a reward was earned.
    requests->reload = true;
    engine::Debug::Log("AdMob Closed");
    engine::Debug::Log("HandleRewardBasedVideoClosed event received");
    flags->closed = true;
  }));
  _unsubscribe.push_back(ListenOnSdk(video.OnAdLeavingApplication, [] {
    engine::Debug::Log("HandleRewardBasedVideoLeftApplication event received");
  }));
}

void AdMobRewardVideo::RequestRewardBasedVideo() {
  if (rewardBasedVideo) rewardBasedVideo->LoadAd(ads::AdRequest::Builder().Build(), GetAdUnitId());
}

bool AdMobRewardVideo::IsLoaded() const {
  return rewardBasedVideo && rewardBasedVideo->IsLoaded();
}

bool AdMobRewardVideo::Show() {
  if (!IsLoaded()) return false;
  // Cleared before playback starts, so an old report is not taken for this video's; clearing after
  // Show could wipe a new one.
  _flags->rewarded = false;
  _flags->closed = false;
  rewardBasedVideo->Show();
  return true;
}

std::string AdMobRewardVideo::GetAdUnitId() const {
  return testMode ? ads::TestAdUnits::RewardedVideo : AndroidAdUnitId;
}

bool AdMobRewardVideo::IsWaitingToRetry() const {
  return _retry != 0 && engine::Runtime::Current().GetScheduler().IsRunning(_retry);
}

// Ends after one load attempt. If the device is offline at 30 seconds and online at 60, the load
// goes out at 60; should that fail too, the failure handler sets the retry flag and Update starts
// a new wait.
engine::Routine AdMobRewardVideo::WaitForConnectionAndReload() {
  while (true) {
    co_await engine::WaitForSeconds(RetrySeconds);
    if (engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable) {
      RequestRewardBasedVideo();
      co_return;
    }
  }
}

void AdMobRewardVideo::Update() {
  // The close flag is read first: the SDK reports a reward before the close, so a close seen here
  // always comes with its reward, and the two reach the listeners in that order.
  const bool closed = _flags->closed.exchange(false);
  // Taking this flag first would let a reward and a close that arrive between the two reads raise
  // the close now and the reward a frame later.
  const bool rewarded = _flags->rewarded.exchange(false);
  if (_requests->reload.exchange(false)) RequestRewardBasedVideo();
  // The flag is consumed even while a wait is running, so repeated failures never stack a second
  // routine.
  if (_requests->retry.exchange(false) && !IsWaitingToRetry()) _retry = StartCoroutine(WaitForConnectionAndReload());
  if (rewarded) OnAdRewarded.Raise();
  if (closed) OnAdClose.Raise();
}

void AdMobRewardVideo::OnDestroy() {
  // The SDK object outlives this component, so its handlers would otherwise stay attached.
  for (auto& unsubscribe : _unsubscribe) unsubscribe();
  _unsubscribe.clear();
  OnAdRewarded.Clear();
  OnAdClose.Clear();
}

}  // namespace fennick
