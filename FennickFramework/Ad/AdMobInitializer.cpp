/*
 * Hands the ads SDK an application identifier chosen when Initialize runs, so testMode and
 * AndroidAppId must be set before that call.
 */
#include "FennickFramework/Ad/AdMobInitializer.h"

#include "Engine/Core/Debug.h"
#include "Packages/Ads/AdTypes.h"
#include "Packages/Ads/MobileAds.h"

namespace fennick {

void AdMobInitializer::Initialize() {
  engine::Debug::Log("AdMobInitializer.Initialize");
  ads::MobileAds::Initialize(GetAppId());
}

std::string AdMobInitializer::GetAppId() {
  return testMode ? ads::TestAdUnits::AppId : AndroidAppId;
}

}  // namespace fennick
