#include "FennickFramework/Ad/AdMobInterstitial.h"

#include "Engine/Core/Debug.h"
#include "Packages/Ads/InterstitialAd.h"

namespace fennick {

void AdMobInterstitial::Awake() {
  _flags = detail::AdFlags::Current().interstitial;
  _flags->closed = false;
  _flags->showed = false;
  OnAdClose.Clear();
}

void AdMobInterstitial::RequestInterstitial() {
  interstitial = ads::InterstitialAd::Create(GetAdUnitId());
  // The SDK calls these on its own thread: they log and set flags, nothing else.
  interstitial->OnAdLoaded.Add([] { engine::Debug::Log("HandleAdLoaded event received"); });
  interstitial->OnAdFailedToLoad.Add([](const ads::AdFailedToLoadEventArgs& args) {
    engine::Debug::Log("HandleFailedToReceiveAd event received with message: " + args.Message);
  });
  interstitial->OnAdOpening.Add([] { engine::Debug::Log("HandleAdOpened event received"); });
  interstitial->OnAdClosed.Add([flags = _flags, used = _used] {
    engine::Debug::Log("HandleAdClosed event received");
    used->store(true);
    flags->closed = true;
    flags->showed = false;
  });
  interstitial->OnAdLeavingApplication.Add([] { engine::Debug::Log("HandleAdLeavingApplication event received"); });
  interstitial->LoadAd(ads::AdRequest::Builder().Build());
}

bool AdMobInterstitial::IsLoaded() const {
  return interstitial && interstitial->IsLoaded();
}

bool AdMobInterstitial::Show() {
  if (!IsLoaded()) return false;
  _flags->showed = true;
  _flags->closed = false;
  interstitial->Show();
  return true;
}

bool AdMobInterstitial::IsShow() const {
  return _flags && _flags->showed;
}

std::string AdMobInterstitial::GetAdUnitId() const {
  return testMode ? ads::TestAdUnits::Interstitial : AndroidAdUnitId;
}

void AdMobInterstitial::Update() {
  // The close flag is read first: the handler marks the advertisement used before it sets the
  // flag, so a close seen here always comes with its replacement request.
  const bool closed = _flags->closed.exchange(false);
  if (_used->exchange(false)) {
    interstitial->Destroy();
    RequestInterstitial();
  }
  if (closed) OnAdClose.Raise();
}

void AdMobInterstitial::OnDestroy() {
  // An advertisement on screen stays there until the viewer closes it; the SDK keeps it alive.
  interstitial.reset();
  OnAdClose.Clear();
}

}  // namespace fennick
