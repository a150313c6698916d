#include "Engine/Render/Overlay.h"

#include <algorithm>

namespace engine {

void OverlayRegistry::Add(IOverlay* overlay) {
  if (std::find(_overlays.begin(), _overlays.end(), overlay) == _overlays.end()) _overlays.push_back(overlay);
}

void OverlayRegistry::Remove(IOverlay* overlay) {
  std::erase(_overlays, overlay);
}

std::vector<IOverlay*> OverlayRegistry::Sorted() const {
  std::vector<IOverlay*> sorted = _overlays;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const IOverlay* a, const IOverlay* b) { return a->OverlayOrder() < b->OverlayOrder(); });
  return sorted;
}

}  // namespace engine
