/*
 * Owns one SDK banner at a time and forwards show, hide and load queries to it. RequestBanner
 * creates the banner, attaches the handlers and only then loads, so no early report is missed. The
 * handlers capture nothing, so a late call does not depend on this component.
 */
#include "FennickFramework/Ad/AdMobBanner.h"

#include "Engine/Core/Debug.h"
#include "Packages/Ads/BannerView.h"

namespace fennick {

void AdMobBanner::RequestBanner() {
  // A repeated request destroys the earlier banner before its pointer is overwritten, while this
  // object can still reach it.
  if (bannerView) bannerView->Destroy();
  bannerView = ads::BannerView::Create(GetAdUnitId(), ads::AdSize::SmartBanner(), ads::AdPosition::Bottom);
  // The SDK calls these on its own thread: they only log.
  bannerView->OnAdLoaded.Add([] { engine::Debug::Log("HandleAdLoaded event received"); });
  bannerView->OnAdFailedToLoad.Add([](const ads::AdFailedToLoadEventArgs& args) {
    engine::Debug::Log("HandleFailedToReceiveAd event received with message: " + args.Message);
  });
  bannerView->OnAdOpening.Add([] { engine::Debug::Log("HandleAdOpened event received"); });
  bannerView->OnAdClosed.Add([] { engine::Debug::Log("HandleAdClosed event received"); });
  bannerView->OnAdLeavingApplication.Add([] { engine::Debug::Log("HandleAdLeavingApplication event received"); });
  bannerView->LoadAd(ads::AdRequest::Builder().Build());
}

void AdMobBanner::Show() {
  if (bannerView) bannerView->Show();
}

void AdMobBanner::Hide() {
  if (bannerView) bannerView->Hide();
}

std::string AdMobBanner::GetAdUnitId() const {
  return testMode ? ads::TestAdUnits::Banner : AndroidAdUnitId;
}

bool AdMobBanner::IsLoaded() const {
  return bannerView && bannerView->IsLoaded();
}

void AdMobBanner::OnDestroy() {
  if (bannerView) bannerView->Destroy();
  // With the pointer empty, Show and Hide do nothing and IsLoaded returns false.
  bannerView.reset();
}

}  // namespace fennick
