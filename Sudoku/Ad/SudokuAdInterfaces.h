#pragma once
/// What the Sudoku screens need of the game's advertisement wrappers: an interstitial shown
/// between puzzles, the rewarded video that buys a second chance or hints, and the banner of the
/// main screen. The wrappers raise their events on the main thread.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace sudoku {

class ISudokuInterstitial {
 public:
  virtual ~ISudokuInterstitial() = default;
  virtual bool IsLoaded() const = 0;
  /// False when none is loaded; otherwise shows it and answers true.
  virtual bool Show() = 0;
  /// Raised once after a shown advertisement closed.
  virtual engine::Event<>& OnAdClose() = 0;
};

class ISudokuRewardVideo {
 public:
  virtual ~ISudokuRewardVideo() = default;
  virtual bool IsLoaded() const = 0;
  virtual bool Show() = 0;
  /// The viewer earned the reward; raised before OnAdClose of the same video.
  virtual engine::Event<>& OnAdRewarded() = 0;
  virtual engine::Event<>& OnAdClose() = 0;
};

class ISudokuBanner {
 public:
  virtual ~ISudokuBanner() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

/// A wrapper as the screens hold it: when the wrapper is a component, through a reference that
/// reads as gone once the component is destroyed (the rewarded video outlives the scene, the
/// interstitial may go before the screens that listen to it).
template <class Interface>
class AdLink {
 public:
  AdLink() = default;
  /// A wrapper that is not a component (tests) is taken to outlive its users.
  explicit AdLink(Interface* wrapper) : _wrapper(wrapper) {
    if (auto* component = dynamic_cast<engine::Component*>(wrapper)) {
      _owner = component;
      _isComponent = true;
    }
  }
  Interface* Get() const {
    if (_wrapper == nullptr) return nullptr;
    if (_owner.Get() == nullptr && _isComponent) return nullptr;
    return _wrapper;
  }
  Interface* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  Interface* _wrapper = nullptr;
  engine::Ref<engine::Component> _owner;
  bool _isComponent = false;
};

}  // namespace sudoku
