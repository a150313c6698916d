/*
 * Arranges the active children in rows from the top down, one or more to a row, by rewriting their
 * anchors, pivots, sizes and positions. Heights are taken from the children and widths from the
 * parent. Apply and PreferredHeight walk the children with the same skipping and row-breaking
 * rules, which must stay in step for the fitted height to match the layout.
 */
#include "Engine/UI/VerticalLayoutGroup.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::SetPadding(float left, float right, float top, float bottom) {
  _left = left;
  _right = right;
  _top = top;
  _bottom = bottom;
}

float VerticalLayoutGroup::PreferredHeight() const {
  float height = _top + _bottom;
  int rows = 0;
  int column = 0;
  float row = 0.0f;
  for (Transform* child : GetTransform().Children()) {
    GameObject& object = child->GetGameObject();
    auto* rect = object.GetComponent<RectTransform>();
    if (!object.ActiveSelf() || rect == nullptr) continue;
    // A row is as tall as its tallest child.
    row = std::max(row, rect->SizeDelta().y);
    if (++column < _columns) continue;
    height += row;
    ++rows;
    column = 0;
    row = 0.0f;
  }
  // Counts a last row that was not filled.
  if (column > 0) {
    height += row;
    ++rows;
  }
  // Gaps lie only between rows. With two columns, heights 100, 120 and 90, spacing 20 and padding
  // 8 above and below, the total is 16 + 120 + 90 + 20 = 246.
  if (rows > 1) height += _spacing * static_cast<float>(rows - 1);
  return height;
}

void VerticalLayoutGroup::Apply() {
  const float columns = static_cast<float>(_columns);
  // Each cell spans its share of the width, less its share of the padding and the gaps.
  const float widthDelta = (-(_left + _right) - _spacing * (columns - 1.0f)) / columns;
  float y = _top;
  int column = 0;
  float row = 0.0f;
  for (Transform* child : GetTransform().Children()) {
    GameObject& object = child->GetGameObject();
    auto* rect = object.GetComponent<RectTransform>();
    if (!object.ActiveSelf() || rect == nullptr) continue;
    const float h = rect->SizeDelta().y;
    if (_columns == 1) {
      rect->SetAnchors({0, 1}, {1, 1});
      rect->SetSizeDelta({-(_left + _right), h});
      // Unequal padding shifts the centre: left 30 and right 10 narrow the child by 40 and move it
      // 10 to the right.
      rect->SetAnchoredPosition({(_left - _right) * 0.5f, -y});
    } else {
      const float c = static_cast<float>(column);
      rect->SetAnchors({c / columns, 1}, {(c + 1.0f) / columns, 1});
      rect->SetSizeDelta({widthDelta, h});
      // In a parent 1000 wide with two columns, side padding 10 and spacing 20, widthDelta is -20,
      // so the cells are 480 wide and cover 10 to 490 and 510 to 990.
      rect->SetAnchoredPosition({_left + c * (widthDelta + _spacing) + widthDelta * 0.5f, -y});
    }
    rect->SetPivot({0.5f, 1});
    row = std::max(row, h);
    if (++column < _columns) continue;
    y += row + _spacing;
    column = 0;
    row = 0.0f;
  }
  if (!_fitHeight) return;
  // Only the height is replaced; a ScrollRect reads it as the length of its content.
  if (auto* own = GetComponent<RectTransform>()) own->SetSizeDelta({own->SizeDelta().x, PreferredHeight()});
}

}  // namespace engine
