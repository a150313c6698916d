#pragma once
/// The banner of the Sudoku main screen: a smart banner at the bottom, made and loaded on the
/// scene's first frame; the screens show and hide it.
#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "FennickFramework/Ad/AdMobConstants.h"
#include "Sudoku/Ad/SudokuAdInterfaces.h"

namespace ads {
class BannerView;
}

namespace sudoku {

class SudokuAdMobBanner : public engine::Component, public ISudokuBanner {
 public:
  void Show() override;
  void Hide() override;
  bool IsShown() const;
  std::string GetAdUnitId() const;

  bool testMode = fennick::AdMobConstants::IsTestMode;  // NOLINT(readability-identifier-naming)
  std::string iOSAdUnitId;                              // NOLINT(readability-identifier-naming)
  std::string AndroidAdUnitId;                          // NOLINT(readability-identifier-naming)

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<ads::BannerView> _bannerView;
  // Asked for before the banner existed (the main screen shows first).
  bool _hidden = false;
};

}  // namespace sudoku
