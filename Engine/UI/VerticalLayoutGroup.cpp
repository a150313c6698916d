#include "Engine/UI/VerticalLayoutGroup.h"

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
  int count = 0;
  for (Transform* child : GetTransform().Children()) {
    GameObject& object = child->GetGameObject();
    auto* rect = object.GetComponent<RectTransform>();
    if (!object.ActiveSelf() || rect == nullptr) continue;
    height += rect->SizeDelta().y;
    ++count;
  }
  if (count > 1) height += _spacing * static_cast<float>(count - 1);
  return height;
}

void VerticalLayoutGroup::Apply() {
  float y = _top;
  for (Transform* child : GetTransform().Children()) {
    GameObject& object = child->GetGameObject();
    auto* rect = object.GetComponent<RectTransform>();
    if (!object.ActiveSelf() || rect == nullptr) continue;
    const float h = rect->SizeDelta().y;
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({-(_left + _right), h});
    rect->SetAnchoredPosition({(_left - _right) * 0.5f, -y});
    y += h + _spacing;
  }
  if (!_fitHeight) return;
  if (auto* own = GetComponent<RectTransform>()) own->SetSizeDelta({own->SizeDelta().x, PreferredHeight()});
}

}  // namespace engine
