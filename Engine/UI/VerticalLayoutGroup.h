#pragma once
/// Stacks the active children of its object from the top down at full width, with padding
/// and spacing, and grows its own height to fit them (the content of a scrolling list).
#include "Engine/Core/Component.h"

namespace engine {

/// A top-down list layout.
class VerticalLayoutGroup : public Component {
 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  void SetPadding(float left, float right, float top, float bottom);
  /// Grows or shrinks this object's height to its children (on by default).
  void SetFitHeight(bool fit) { _fitHeight = fit; }
  /// Places the children now (the canvas calls this before drawing and hit tests).
  void Apply();
  /// The height the children need, padding included, in reference units.
  float PreferredHeight() const;

 private:
  float _spacing = 24;
  float _left = 0, _right = 0, _top = 0, _bottom = 0;
  bool _fitHeight = true;
};

}  // namespace engine
