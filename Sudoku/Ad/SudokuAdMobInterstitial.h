#pragma once
/// The Sudoku scene's interstitial: one full-screen advertisement kept loaded, shown between
/// puzzles. The SDK's handlers (on its thread) only log and set the class's flags; the close
/// reaches the OnAdClose listeners on the main thread in the next frame, and a new advertisement
/// is asked for at once. A failed load is not tried again.
#include <atomic>
#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "FennickFramework/Ad/AdMobConstants.h"
#include "Sudoku/Ad/SudokuAdFlags.h"
#include "Sudoku/Ad/SudokuAdInterfaces.h"

namespace ads {
class InterstitialAd;
}

namespace sudoku {

class SudokuAdMobInterstitial : public engine::Component, public ISudokuInterstitial {
 public:
  bool IsLoaded() const override;
  bool Show() override;
  /// An advertisement is on screen.
  bool IsShow() const;
  engine::Event<>& OnAdClose() override { return _onAdClose; }
  /// The SDK's test interstitial unit in test mode, else the Android one.
  std::string GetAdUnitId() const;

  bool testMode = fennick::AdMobConstants::IsTestMode;  // NOLINT(readability-identifier-naming)
  std::string iOSAdUnitId;                              // NOLINT(readability-identifier-naming)
  std::string AndroidAdUnitId;                          // NOLINT(readability-identifier-naming)

 protected:
  void Awake() override;
  void Start() override { RequestInterstitial(); }
  void Update() override;
  void OnDestroy() override;

 private:
  void RequestInterstitial();

  std::shared_ptr<ads::InterstitialAd> _interstitial;
  std::shared_ptr<detail::SudokuInterstitialFlags> _flags;
  // Set by the close handler of this object's own advertisement: it is used up.
  std::shared_ptr<std::atomic<bool>> _used = std::make_shared<std::atomic<bool>>(false);
  engine::Event<> _onAdClose;
};

}  // namespace sudoku
