#include "Engine/UI/Canvas.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/UiPainter.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/VerticalLayoutGroup.h"

namespace engine {
namespace {

bool Clips(const GameObject& object) {
  for (const auto& component : object.Components()) {
    if (!component->Enabled()) continue;
    if (dynamic_cast<const ScrollRect*>(component.get()) != nullptr) return true;
    if (dynamic_cast<const RectMask2D*>(component.get()) != nullptr) return true;
  }
  return false;
}

void LayoutBelow(Transform& transform) {
  GameObject& object = transform.GetGameObject();
  if (!object.ActiveSelf()) return;
  if (auto* layout = object.GetComponent<VerticalLayoutGroup>(); layout != nullptr && layout->Enabled())
    layout->Apply();
  for (Transform* child : transform.Children()) LayoutBelow(*child);
  // Scroll limits need the content's final height, so they come after the children's layout.
  if (auto* scroll = object.GetComponent<ScrollRect>(); scroll != nullptr && scroll->Enabled()) scroll->ClampContent();
}

// Walks the tree in drawing order; `visit` sees each active element and the state above it.
struct WalkState {
  float alpha = 1;
  bool blocks = true;
  ScreenRect clip;
};

template <class Visit, class Enter, class Leave>
void Walk(Transform& transform, WalkState state, Visit&& visit, Enter&& enterClip, Leave&& leaveClip,
          bool root = true) {
  GameObject& object = transform.GetGameObject();
  if (!object.ActiveSelf()) return;
  // A canvas inside another one draws itself, in its own order.
  if (!root && object.GetComponent<Canvas>() != nullptr) return;
  if (auto* group = object.GetComponent<CanvasGroup>(); group != nullptr && group->Enabled()) {
    state.alpha *= group->Alpha();
    state.blocks = state.blocks && group->BlocksRaycasts();
  }
  auto* rect = object.GetComponent<RectTransform>();
  UiPlacement placement;
  if (rect != nullptr) placement = rect->Placement();
  if (rect != nullptr) visit(object, placement, state);
  const bool clips = rect != nullptr && Clips(object);
  if (clips) {
    state.clip = state.clip.Intersect(placement.rect);
    enterClip(state.clip);
  }
  for (Transform* child : transform.Children()) Walk(*child, state, visit, enterClip, leaveClip, false);
  if (clips) leaveClip();
}

}  // namespace

float Canvas::ScaleFactor() const {
  const Runtime& runtime = Runtime::Current();
  const float w = static_cast<float>(std::max(1, runtime.ScreenWidth()));
  const float h = static_cast<float>(std::max(1, runtime.ScreenHeight()));
  // Blending in log space keeps a 2x wider screen and a 2x taller one symmetric.
  return std::pow(w / _reference.x, 1 - _match) * std::pow(h / _reference.y, _match);
}

UiPlacement Canvas::RootPlacement() const {
  const Runtime& runtime = Runtime::Current();
  return {
      {0, 0, static_cast<float>(runtime.ScreenWidth()), static_cast<float>(runtime.ScreenHeight())}, ScaleFactor(), 1};
}

void Canvas::Awake() {
  if (GetComponent<RectTransform>() == nullptr) GetGameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  Runtime& runtime = Runtime::Current();
  runtime.GetService<OverlayRegistry>().Add(this);
  runtime.GetService<EventSystem>();
  _registered = true;
}

void Canvas::OnDisable() {
  if (!_registered) return;
  if (auto* overlays = Runtime::Current().FindService<OverlayRegistry>()) overlays->Remove(this);
  _registered = false;
}

void Canvas::OnDestroy() {
  OnDisable();
}

void Canvas::RefreshLayout() {
  LayoutBelow(GetTransform());
}

void Canvas::CollectElements(std::vector<CanvasElement>& out) {
  RefreshLayout();
  WalkState start;
  start.clip = RootPlacement().rect;
  Walk(
      GetTransform(), start,
      [&](GameObject& object, const UiPlacement& placement, const WalkState& state) {
        for (const auto& component : object.Components()) {
          auto* graphic = dynamic_cast<Graphic*>(component.get());
          if (graphic == nullptr || !graphic->Enabled()) continue;
          out.push_back({graphic, placement, state.clip, state.blocks});
        }
      },
      [](const ScreenRect&) {}, [] {});
}

void Canvas::DrawOverlay(UiPainter& painter, int, int) {
  RefreshLayout();
  WalkState start;
  start.clip = RootPlacement().rect;
  Walk(
      GetTransform(), start,
      [&](GameObject& object, const UiPlacement& placement, const WalkState& state) {
        if (state.alpha <= 0) return;
        for (const auto& component : object.Components()) {
          auto* graphic = dynamic_cast<Graphic*>(component.get());
          if (graphic == nullptr || !graphic->Enabled()) continue;
          graphic->Draw(painter, placement, state.alpha);
        }
      },
      [&](const ScreenRect& clip) { painter.PushClip(clip); }, [&] { painter.PopClip(); });
}

}  // namespace engine
