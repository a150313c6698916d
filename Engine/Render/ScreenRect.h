#pragma once
/// Rectangles on the screen, in pixels from the bottom-left corner.
#include "Engine/Core/Math.h"

namespace engine {

/// A rectangle in screen pixels; (x, y) is its bottom-left corner.
struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ScreenRect&) const = default;
  bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  ScreenRect Inflated(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  ScreenRect Offset(float dx, float dy) const { return {x + dx, y + dy, width, height}; }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  /// The overlap of two rectangles (empty, with zero size, when they do not overlap).
  ScreenRect Intersect(const ScreenRect& o) const {
    const float x0 = x > o.x ? x : o.x, y0 = y > o.y ? y : o.y;
    const float x1 = x + width < o.x + o.width ? x + width : o.x + o.width;
    const float y1 = y + height < o.y + o.height ? y + height : o.y + o.height;
    return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
  }
};

}  // namespace engine
