#pragma once
/// A banner strip for one ad unit at the top or bottom of the screen. Once loaded it shows until
/// hidden or destroyed. Its events come from the SDK's thread.
#include <atomic>
#include <memory>
#include <string>

#include "Packages/Ads/AdEvent.h"
#include "Packages/Ads/AdPhase.h"
#include "Packages/Ads/AdTypes.h"

namespace ads {

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size, AdPosition position);
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  /// Asks for a banner; a failed banner can be asked for again.
  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return _phase.load() == detail::AdPhase::Loaded; }
  void Show() { _hidden = false; }
  void Hide() { _hidden = true; }
  bool IsShown() const { return IsLoaded() && !_hidden; }
  /// Removes the banner for good.
  void Destroy();
  const std::string& AdUnitId() const { return _adUnitId; }
  AdSize Size() const { return _size; }
  AdPosition Position() const { return _position; }

  AdEvent<> OnAdLoaded;
  AdEvent<const AdFailedToLoadEventArgs&> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdClosed;
  AdEvent<> OnAdLeavingApplication;

  bool IsDestroyed() const { return _phase.load() == detail::AdPhase::Destroyed; }
  /// The strip was pressed (main thread).
  void Press();

 private:
  BannerView(std::string adUnitId, AdSize size, AdPosition position)
      : _adUnitId(std::move(adUnitId)), _size(size), _position(position) {}

  std::string _adUnitId;
  AdSize _size;
  AdPosition _position;
  std::atomic<detail::AdPhase> _phase{detail::AdPhase::Idle};
  bool _hidden = false;  // main thread only
};

}  // namespace ads
