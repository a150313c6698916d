#include "Sudoku/Ad/SudokuAdMobInterstitial.h"

#include "Engine/Core/Debug.h"
#include "Packages/Ads/InterstitialAd.h"

namespace sudoku {

void SudokuAdMobInterstitial::Awake() {
  _flags = detail::SudokuAdFlags::Current().interstitial;
  _flags->closed = false;
  _flags->showed = false;
  _onAdClose.Clear();
}

void SudokuAdMobInterstitial::RequestInterstitial() {
  _interstitial = ads::InterstitialAd::Create(GetAdUnitId());
  // On the SDK's thread: log and set flags, nothing else.
  _interstitial->OnAdLoaded.Add([] { engine::Debug::Log("HandleAdLoaded event received"); });
  _interstitial->OnAdFailedToLoad.Add([](const ads::AdFailedToLoadEventArgs& args) {
    engine::Debug::Log("HandleFailedToReceiveAd event received with message: " + args.Message);
  });
  _interstitial->OnAdOpening.Add([] { engine::Debug::Log("HandleAdOpened event received"); });
  _interstitial->OnAdClosed.Add([flags = _flags, used = _used] {
    engine::Debug::Log("HandleAdClosed event received");
    used->store(true);
    flags->closed = true;
    flags->showed = false;
  });
  _interstitial->OnAdLeavingApplication.Add([] { engine::Debug::Log("HandleAdLeavingApplication event received"); });
  _interstitial->LoadAd(ads::AdRequest::Builder().Build());
}

bool SudokuAdMobInterstitial::IsLoaded() const {
  return _interstitial && _interstitial->IsLoaded();
}

bool SudokuAdMobInterstitial::Show() {
  if (!IsLoaded()) return false;
  _flags->showed = true;
  _flags->closed = false;
  _interstitial->Show();
  return true;
}

bool SudokuAdMobInterstitial::IsShow() const {
  return _flags && _flags->showed;
}

std::string SudokuAdMobInterstitial::GetAdUnitId() const {
  return testMode ? ads::TestAdUnits::Interstitial : AndroidAdUnitId;
}

void SudokuAdMobInterstitial::Update() {
  // The close flag first: the handler marks the advertisement used before it sets the flag, so a
  // close seen here always comes with its replacement.
  const bool closed = _flags->closed.exchange(false);
  if (_used->exchange(false)) {
    _interstitial->Destroy();
    RequestInterstitial();
  }
  if (closed) _onAdClose.Raise();
}

void SudokuAdMobInterstitial::OnDestroy() {
  // One on screen stays until the viewer closes it; the SDK keeps it alive.
  _interstitial.reset();
  _onAdClose.Clear();
}

}  // namespace sudoku
