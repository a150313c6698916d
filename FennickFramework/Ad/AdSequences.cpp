/*
 * Joins the ad wrappers to scene changes, sound and dialogs. Leaving through an interstitial runs
 * the caller's continuation either at once or from the close event. For rewarded videos, a
 * subscription holds the listener ids and a weak link to the video, while ShowRewardedVideo starts
 * playback or reports why it cannot.
 */
#include "FennickFramework/Ad/AdSequences.h"

#include <memory>

#include "Engine/Core/Debug.h"
#include "FennickFramework/Ad/AdMobInterstitial.h"
#include "FennickFramework/Ad/AdMobRewardVideo.h"
#include "FennickFramework/Sound/SoundManager.h"
#include "FennickFramework/UI/Dialog/DialogPresenter.h"
#include "Shared/Localize.h"

namespace fennick {

bool LeaveThroughInterstitial(AdMobInterstitial* interstitial, std::function<void()> leave) {
  if (!interstitial || !interstitial->IsLoaded()) {
    if (leave) leave();
    return false;
  }
  if (auto* sound = SoundManager::Instance()) sound->StopBGM();
  // The listener removes itself, then leaves.
  auto id = std::make_shared<AtomicEvent::ListenerId>(0);
  // The id exists only once Add returns, after the lambda has been built, so the lambda shares a
  // box that is filled afterwards and read when the close arrives.
  engine::Ref<AdMobInterstitial> owner = interstitial;
  *id = interstitial->OnAdClose.Add([owner, id, leave] {
    if (owner) owner->OnAdClose.Remove(*id);
    if (leave) leave();
  });
  interstitial->Show();
  return true;
}

void RewardedVideoSubscription::Listen(AdMobRewardVideo* video, std::function<void()> onRewarded,
                                       std::function<void()> onClosed) {
  // Runs before the null check, so a null video still ends the earlier subscription.
  Stop();
  if (!video) {
    engine::Debug::LogWarning("リワード動画広告のコールバック設定に失敗しました");
    return;
  }
  _video = video;
  _rewarded = video->OnAdRewarded.Add(std::move(onRewarded));
  _closed = video->OnAdClose.Add(std::move(onClosed));
}

void RewardedVideoSubscription::Stop() {
  // If the video object is already gone there is nothing to remove from, and only the ids are
  // reset.
  if (auto* video = _video.Get()) {
    video->OnAdRewarded.Remove(_rewarded);
    video->OnAdClose.Remove(_closed);
  }
  _video.Reset();
  // Real ids start at 1, so 0 matches no listener and a second Stop is harmless.
  _rewarded = _closed = 0;
}

bool ShowRewardedVideo(AdMobRewardVideo* video) {
  if (!video) {
    engine::Debug::LogError("_adMobRewardVideo is null リワード動画は再生できません");
    return false;
  }
  if (!video->Show()) {
    std::string text = VideoLoadFailedText;
    // The Japanese text doubles as the lookup key and is shown unchanged when no Localize object
    // exists.
    if (auto* localize = engine::Object::FindObjectOfType<shared::Localize>()) text = localize->GetText(text);
    if (auto* dialogs = DialogPresenter::Instance()) dialogs->ShowDialog(text, DialogType::OK);
    return false;
  }
  if (auto* sound = SoundManager::Instance()) sound->Suspend();
  return true;
}

}  // namespace fennick
