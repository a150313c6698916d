#pragma once
/// How screens use the advertisement wrappers.
///
/// Leaving a screen through an interstitial:
///
///     fennick::LeaveThroughInterstitial(_adMobInterstitial.Get(), [this] { LoadNextScene(); });
///
/// Showing a rewarded video: listen while the screen shows, show on the player's request, and
/// grant the reward in the rewarded listener only:
///
///     _video.Listen(fennick::AdMobRewardVideo::Instance(), [this] { GiveCoins(); }, [this] { Resume(); });
///     if (fennick::ShowRewardedVideo(_video.Video())) CloseMyDialog();
#include <functional>

#include "Engine/Core/Ref.h"
#include "FennickFramework/Ad/AtomicEvent.h"

namespace fennick {

class AdMobInterstitial;
class AdMobRewardVideo;

/// The failure text shown when a rewarded video cannot be played (a lookup key of the text table).
inline constexpr const char* VideoLoadFailedText = "動画の読み込みに失敗しました";

/// If an interstitial is ready: stops the music, shows it, and calls `leave` once it has closed.
/// Otherwise calls `leave` at once: the game never waits for an advertisement to load. Returns
/// whether an advertisement is shown.
bool LeaveThroughInterstitial(AdMobInterstitial* interstitial, std::function<void()> leave);

/// A screen's two listeners on the rewarded video, removed again by Stop() or when it goes.
class RewardedVideoSubscription {
 public:
  RewardedVideoSubscription() = default;
  ~RewardedVideoSubscription() { Stop(); }
  RewardedVideoSubscription(const RewardedVideoSubscription&) = delete;
  RewardedVideoSubscription& operator=(const RewardedVideoSubscription&) = delete;

  /// Listens to `video` (replacing an earlier subscription). Logs
  /// "リワード動画広告のコールバック設定に失敗しました" and listens to nothing when `video` is null.
  void Listen(AdMobRewardVideo* video, std::function<void()> onRewarded, std::function<void()> onClosed);
  void Stop();
  AdMobRewardVideo* Video() const { return _video.Get(); }

 private:
  engine::Ref<AdMobRewardVideo> _video;
  AtomicEvent::ListenerId _rewarded = 0;
  AtomicEvent::ListenerId _closed = 0;
};

/// Plays the rewarded video on the player's request. Without a video object it logs
/// "_adMobRewardVideo is null リワード動画は再生できません"; when none is ready it opens the shared
/// OK dialog with the failure text; both return false. When the video plays it asks the sound
/// player to suspend and returns true (the caller then closes its own dialog).
bool ShowRewardedVideo(AdMobRewardVideo* video);

}  // namespace fennick
