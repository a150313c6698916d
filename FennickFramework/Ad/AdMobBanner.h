#pragma once
/// A banner at the bottom of the screen for as long as its screen exists. Its handlers only log;
/// a banner that fails is not asked for again.
#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "FennickFramework/Ad/AdMobConstants.h"

namespace ads {
class BannerView;
}

namespace fennick {

class AdMobBanner : public engine::Component {
 public:
  /// Creates the full-width banner at the bottom and loads it (done when the component starts).
  void RequestBanner();
  void Show();
  void Hide();
  /// The SDK's test banner unit in test mode, else the Android one.
  std::string GetAdUnitId() const;
  bool IsLoaded() const;

  bool testMode = AdMobConstants::IsTestMode;  // NOLINT(readability-identifier-naming)
  std::string iOSAdUnitId;                     // NOLINT(readability-identifier-naming)
  std::string AndroidAdUnitId;                 // NOLINT(readability-identifier-naming)

 protected:
  void Start() override { RequestBanner(); }
  /// The banner belongs to its screen: it goes when the screen goes.
  void OnDestroy() override;

 private:
  std::shared_ptr<ads::BannerView> bannerView;  // NOLINT(readability-identifier-naming)
};

}  // namespace fennick
