/*
 * Multiplies an element's colour by its tint and group alpha, and walks up the parents to see
 * whether interaction is allowed.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Core/GameObject.h"

namespace engine {

bool GroupsAllowInteraction(const Component& component) {
  for (const Transform* t = &component.GetTransform(); t != nullptr; t = t->Parent()) {
    auto* group = t->GetGameObject().GetComponent<CanvasGroup>();
    // A disabled group is skipped, so it blocks nothing beneath it.
    if (group != nullptr && group->Enabled() && !group->Interactable()) return false;
  }
  return true;
}

Color Graphic::DrawColor(float alpha) const {
  return DrawColor(_color, alpha);
}

Color Graphic::DrawColor(const Color& base, float alpha) const {
  return {base.r * _tint.r, base.g * _tint.g, base.b * _tint.b, base.a * _tint.a * alpha};
}

}  // namespace engine
