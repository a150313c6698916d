#pragma once
/// Stacks the active children of its object from the top down at full width, with padding
/// and spacing, and grows its own height to fit them (the content of a scrolling list). With
/// more than one column the children fill rows left to right, each a column's width.
#include "Engine/Core/Component.h"

namespace engine {

/// A top-down list layout.
class VerticalLayoutGroup : public Component {
 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  void SetPadding(float left, float right, float top, float bottom);
  int Columns() const { return _columns; }
  /// Children side by side in rows of `columns` (1 and less: one column).
  void SetColumns(int columns) { _columns = columns < 1 ? 1 : columns; }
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
  int _columns = 1;
};

}  // namespace engine
