/*
 * Flattens the objects below a canvas into lists and uses them for layout, drawing and hit
 * testing. Each pass first rebuilds the lists if the hierarchy version has changed, then runs the
 * layout steps, then computes placements from parent to child. WalkNodes does this and carries
 * alpha, pointer blocking and clipping down the tree, so DrawOverlay and CollectElements see the
 * same order and the same clips.
 */
#include "Engine/UI/Canvas.h"

#include <cmath>
#include <span>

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

}  // namespace

float Canvas::ScaleFactor() const {
  const Runtime& runtime = Runtime::Current();
  // The lower bound of 1 keeps the scale above zero when the screen has no size.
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
  // Without a RectTransform the canvas's own node would get no placement, and graphics on the same
  // object would be left out by AddNodes.
  if (GetComponent<RectTransform>() == nullptr) GetGameObject().AddComponent<RectTransform>();
}

void Canvas::JoinSystems() {
  Runtime& runtime = Runtime::Current();
  runtime.GetService<OverlayRegistry>().Add(this);
  runtime.GetService<EventSystem>();
  _registered = true;
}

void Canvas::LeaveSystems() {
  if (!_registered) return;
  // The registry may already be gone at this point, so it is looked up in a way that can give
  // null.
  if (auto* overlays = Runtime::Current().FindService<OverlayRegistry>()) overlays->Remove(this);
  _registered = false;
}

// The lists hold raw pointers into the hierarchy, so they are valid only while its version equals
// _builtVersion. RefreshLayout makes that check before they are used.
void Canvas::Rebuild() {
  _nodes.clear();
  _graphics.clear();
  _layout.clear();
  AddNodes(GetGameObject(), -1, true);
  AddLayoutSteps(GetGameObject());
  _builtVersion = Runtime::Current().HierarchyVersion();
}

// Adds an object before its children, so a parent's index is always lower than its child's, and a
// subtree fills one unbroken run of nodes. For a canvas with children A (holding A1) and B, the
// nodes are canvas 0, A 1, A1 2, B 3, and their ends are 4, 3, 3, 4. An inactive object drops out
// with everything below it.
void Canvas::AddNodes(GameObject& object, int parent, bool root) {
  if (!object.ActiveSelf()) return;
  // A canvas inside another one draws itself, in its own order.
  if (!root && object.GetComponent<Canvas>() != nullptr) return;
  Node node;
  node.object = &object;
  node.parent = parent;
  node.rect = object.GetComponent<RectTransform>();
  if (auto* group = object.GetComponent<CanvasGroup>(); group != nullptr && group->Enabled()) node.group = group;
  node.clips = node.rect != nullptr && Clips(object);
  // An object's graphics are pushed before the recursion into its children, which keeps them side
  // by side so that a start and a count describe them.
  node.firstGraphic = static_cast<int>(_graphics.size());
  if (node.rect != nullptr) {
    for (const auto& component : object.Components()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      if (graphic != nullptr && graphic->Enabled()) _graphics.push_back(graphic);
    }
  }
  node.graphicCount = static_cast<int>(_graphics.size()) - node.firstGraphic;
  const int index = static_cast<int>(_nodes.size());
  _nodes.push_back(node);
  for (Transform* child : object.GetTransform().Children()) AddNodes(child->GetGameObject(), index, false);
  // The node is reached by index again because the recursion may have reallocated _nodes.
  _nodes[static_cast<std::size_t>(index)].end = static_cast<int>(_nodes.size());
}

void Canvas::AddLayoutSteps(GameObject& object) {
  if (!object.ActiveSelf()) return;
  if (auto* layout = object.GetComponent<VerticalLayoutGroup>(); layout != nullptr && layout->Enabled()) {
    _layout.push_back({layout, false});
  }
  for (Transform* child : object.GetTransform().Children()) AddLayoutSteps(child->GetGameObject());
  // Scroll limits need the content's final height, so they come after the children's layout.
  if (auto* scroll = object.GetComponent<ScrollRect>(); scroll != nullptr && scroll->Enabled()) {
    _layout.push_back({scroll, true});
  }
}

void Canvas::RefreshLayout() {
  if (_builtVersion != Runtime::Current().HierarchyVersion()) Rebuild();
  for (const LayoutStep& step : _layout) {
    // The flag alone picks the cast, so it must match the component stored with it in
    // AddLayoutSteps.
    if (step.isScroll) {
      static_cast<ScrollRect*>(step.component)->ClampContent();
    } else {
      static_cast<VerticalLayoutGroup*>(step.component)->Apply();
    }
  }
}

void Canvas::Prepare() {
  RefreshLayout();
  const Runtime& runtime = Runtime::Current();
  const UiPlacement screen{
      {0, 0, static_cast<float>(runtime.ScreenWidth()), static_cast<float>(runtime.ScreenHeight())}, 1, 1};
  _placements.resize(_nodes.size());
  for (std::size_t i = 0; i < _nodes.size(); ++i) {
    const Node& node = _nodes[i];
    // The placement of a node without a rect is left as it was; it is not read, since WalkNodes
    // does not visit such a node and its children are placed in the whole screen at scale 1
    // instead.
    if (node.rect == nullptr) continue;
    if (node.parent < 0) {
      _placements[i] = RootPlacement();
      continue;
    }
    const auto parent = static_cast<std::size_t>(node.parent);
    _placements[i] = node.rect->PlacementIn(_nodes[parent].rect != nullptr ? _placements[parent] : screen);
  }
}

// Goes through the nodes in drawing order; `visit` sees each element and the state above it
// (the product of the groups' alphas, whether they block the pointer, the clip of the scroll
// views), and a scroll view's clip holds for what is below it.
template <class Visit, class EnterClip, class LeaveClip>
void Canvas::WalkNodes(Visit&& visit, EnterClip&& enterClip, LeaveClip&& leaveClip) {
  Prepare();
  WalkState start;
  start.clip = RootPlacement().rect;
  _states.resize(_nodes.size());
  _open.clear();
  for (std::size_t i = 0; i < _nodes.size(); ++i) {
    // A clip ends once the walk reaches the first node past its subtree: one opened at node 1 with
    // end 3 is closed before node 3 is handled. Several nested clips may close at the same node.
    while (!_open.empty() && _nodes[static_cast<std::size_t>(_open.back())].end <= static_cast<int>(i)) {
      leaveClip();
      _open.pop_back();
    }
    const Node& node = _nodes[i];
    WalkState state = node.parent < 0 ? start : _states[static_cast<std::size_t>(node.parent)];
    // The group is applied before the visit, so it affects its own object too. Alphas multiply,
    // 0.5 inside 0.5 giving 0.25, and one group that does not block turns blocking off for
    // everything below it.
    if (node.group != nullptr) {
      state.alpha *= node.group->Alpha();
      state.blocks = state.blocks && node.group->BlocksRaycasts();
    }
    if (node.rect != nullptr) {
      const std::span<Graphic* const> graphics(_graphics.data() + node.firstGraphic,
                                               static_cast<std::size_t>(node.graphicCount));
      visit(graphics, _placements[i], state);
      // The clip narrows after the visit, so an element's own graphics are not cut by its own
      // mask. Intersecting means a nested clip can shrink the visible area but not widen it.
      if (node.clips) {
        state.clip = state.clip.Intersect(_placements[i].rect);
        enterClip(state.clip);
        _open.push_back(static_cast<int>(i));
      }
    }
    // Stored for nodes without a rect as well, so that their groups still reach the children.
    _states[i] = state;
  }
  // Clips that run to the end of the list are closed here, which gives every enterClip its
  // leaveClip and keeps the painter's pushes and pops paired.
  for (; !_open.empty(); _open.pop_back()) leaveClip();
}

// Appends to `out` without clearing it, so several canvases can share one list. Alpha is not
// looked at: a fully transparent element is still listed.
void Canvas::CollectElements(std::vector<CanvasElement>& out) {
  WalkNodes(
      [&](std::span<Graphic* const> graphics, const UiPlacement& placement, const WalkState& state) {
        for (Graphic* graphic : graphics) out.push_back({graphic, placement, state.clip, state.blocks});
      },
      [](const ScreenRect&) {}, [] {});
}

void Canvas::DrawOverlay(UiPainter& painter, int, int) {
  WalkNodes(
      [&](std::span<Graphic* const> graphics, const UiPlacement& placement, const WalkState& state) {
        // Only the drawing is skipped; the walk still pushes and pops this node's clip.
        if (state.alpha <= 0) return;
        for (Graphic* graphic : graphics) graphic->Draw(painter, placement, state.alpha);
      },
      [&](const ScreenRect& clip) { painter.PushClip(clip); }, [&] { painter.PopClip(); });
}

}  // namespace engine
