#pragma once
/// Keeps one full-screen advertisement loaded and shows it when a screen is left. The SDK's
/// handlers (on its thread) only log and set the class's flags; the close reaches the OnAdClose
/// listeners on the main thread in the next frame, and a fresh advertisement is asked for then.
/// A failed load is not retried until an advertisement has been shown and closed.
#include <atomic>
#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "FennickFramework/Ad/AdFlags.h"
#include "FennickFramework/Ad/AdMobConstants.h"
#include "FennickFramework/Ad/AtomicEvent.h"

namespace ads {
class InterstitialAd;
}

namespace fennick {

class AdMobInterstitial : public engine::Component {
 public:
  /// An advertisement is ready; false while none has been created.
  bool IsLoaded() const;
  /// Shows the advertisement if it is ready; false (and nothing changes) when it is not.
  bool Show();
  /// An advertisement is on screen.
  bool IsShow() const;
  /// The SDK's test interstitial unit in test mode, else the Android one.
  std::string GetAdUnitId() const;

  /// Told once per close, on the main thread.
  AtomicEvent OnAdClose;

  bool testMode = AdMobConstants::IsTestMode;  // NOLINT(readability-identifier-naming)
  std::string iOSAdUnitId;                     // NOLINT(readability-identifier-naming)
  std::string AndroidAdUnitId;                 // NOLINT(readability-identifier-naming)

 protected:
  void Awake() override;
  void Start() override { RequestInterstitial(); }
  void Update() override;
  void OnDestroy() override;

 private:
  void RequestInterstitial();

  std::shared_ptr<ads::InterstitialAd> interstitial;  // NOLINT(readability-identifier-naming)
  std::shared_ptr<detail::InterstitialFlags> _flags;
  // Set by the close handler of this object's own advertisement: it is used up.
  std::shared_ptr<std::atomic<bool>> _used = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace fennick
