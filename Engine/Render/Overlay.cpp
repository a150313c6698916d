/*
 * Keeps a duplicate-free list of overlay pointers in the order they were added, and sorts a copy
 * on request so that the stored order is not disturbed.
 */
#include "Engine/Render/Overlay.h"

#include <algorithm>
#include <cstddef>

namespace engine {

void OverlayRegistry::Add(IOverlay* overlay) {
  if (std::find(_overlays.begin(), _overlays.end(), overlay) == _overlays.end()) _overlays.push_back(overlay);
}

void OverlayRegistry::Remove(IOverlay* overlay) {
  std::erase(_overlays, overlay);
}

std::vector<IOverlay*> OverlayRegistry::Sorted() const {
  std::vector<IOverlay*> sorted;
  SortedInto(sorted);
  return sorted;
}

void OverlayRegistry::SortedInto(std::vector<IOverlay*>& out) const {
  out.assign(_overlays.begin(), _overlays.end());
  // An insertion sort: stable, and (unlike std::stable_sort) it needs no buffer of its own.
  for (std::size_t i = 1; i < out.size(); ++i) {
    IOverlay* overlay = out[i];
    const int order = overlay->OverlayOrder();
    std::size_t j = i;
    // Strictly greater, so equal orders keep their places: 5, 0, 5 becomes 0, the first 5, the
    // second 5.
    for (; j > 0 && out[j - 1]->OverlayOrder() > order; --j) out[j] = out[j - 1];
    out[j] = overlay;
  }
}

}  // namespace engine
