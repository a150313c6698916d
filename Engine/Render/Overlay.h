#pragma once
/// Things drawn over the 3D view (the user interface's canvases) register here; the renderer
/// draws them in order after every camera. Headless runs keep the list and never draw it.
#include <vector>

#include "Engine/Core/RuntimeService.h"

namespace engine {

class UiPainter;

/// One layer drawn over the 3D view.
class IOverlay {
 public:
  virtual ~IOverlay() = default;
  /// Lower orders are drawn first (further back).
  virtual int OverlayOrder() const = 0;
  virtual void DrawOverlay(UiPainter& painter, int screenWidth, int screenHeight) = 0;
};

/// The overlays of one runtime, in the order they were added (stable within an order).
class OverlayRegistry : public RuntimeService {
 public:
  void Add(IOverlay* overlay);
  void Remove(IOverlay* overlay);
  /// A sorted copy, safe while overlays come and go.
  std::vector<IOverlay*> Sorted() const;
  /// The same copy into `out`, whose storage a caller keeps from frame to frame.
  void SortedInto(std::vector<IOverlay*>& out) const;

 private:
  std::vector<IOverlay*> _overlays;
};

}  // namespace engine
