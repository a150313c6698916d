/*
 * Creates the banner in Start and forwards show and hide requests to it, keeping the latest
 * request in _hidden so that one made before Start is not lost. The null checks let the methods be
 * called before Start and after OnDestroy.
 */
#include "Sudoku/Ad/SudokuAdMobBanner.h"

#include "Engine/Core/Debug.h"
#include "Packages/Ads/BannerView.h"

namespace sudoku {

void SudokuAdMobBanner::Start() {
  _bannerView = ads::BannerView::Create(GetAdUnitId(), ads::AdSize::SmartBanner(), ads::AdPosition::Bottom);
  // On the SDK's thread: they only log.
  _bannerView->OnAdLoaded.Add([] { engine::Debug::Log("HandleAdLoaded event received"); });
  _bannerView->OnAdFailedToLoad.Add([](const ads::AdFailedToLoadEventArgs& args) {
    engine::Debug::Log("HandleFailedToReceiveAd event received with message: " + args.Message);
  });
  _bannerView->OnAdOpening.Add([] { engine::Debug::Log("HandleAdOpened event received"); });
  _bannerView->OnAdClosed.Add([] { engine::Debug::Log("HandleAdClosed event received"); });
  _bannerView->OnAdLeavingApplication.Add([] { engine::Debug::Log("HandleAdLeavingApplication event received"); });
  // Asked for after the handlers are added, so that an early result is logged too.
  _bannerView->LoadAd(ads::AdRequest::Builder().Build());
  // Show needs no such replay: it leaves _hidden false, and the banner stays as it was created.
  if (_hidden) _bannerView->Hide();
}

void SudokuAdMobBanner::Show() {
  _hidden = false;
  if (_bannerView) _bannerView->Show();
}

void SudokuAdMobBanner::Hide() {
  _hidden = true;
  if (_bannerView) _bannerView->Hide();
}

bool SudokuAdMobBanner::IsShown() const {
  return _bannerView && _bannerView->IsShown();
}

std::string SudokuAdMobBanner::GetAdUnitId() const {
  return testMode ? ads::TestAdUnits::Banner : AndroidAdUnitId;
}

void SudokuAdMobBanner::OnDestroy() {
  // Destroy needs the pointer, so it comes before the reset.
  if (_bannerView) _bannerView->Destroy();
  _bannerView.reset();
}

}  // namespace sudoku
