#pragma once
/// The root of an interface drawn in screen space over the 3D view, scaled from the 1080 x 1920
/// reference resolution to the window (blending width and height matching).
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Render/Overlay.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

class CanvasGroup;
class Graphic;

/// One element of a canvas as the event system sees it, in drawing order.
struct CanvasElement {
  Graphic* graphic = nullptr;
  UiPlacement placement;
  /// The visible part of the screen for this element (clipped by scroll views above it).
  ScreenRect clip;
  bool blocksRaycasts = true;
};

/// A screen-space canvas; its children with RectTransforms are its elements. It keeps its
/// elements, in drawing order, in a list made from the hierarchy and made again only once the
/// hierarchy has changed (an element enabled or disabled, added, removed, moved or reordered),
/// so a frame draws and hit-tests without searching the tree.
class Canvas : public Component, public IOverlay {
 public:
  int SortOrder() const { return _sortOrder; }
  /// Canvases with higher orders are drawn above and hit first.
  void SetSortOrder(int order) { _sortOrder = order; }
  Vector2 ReferenceResolution() const { return _reference; }
  void SetReferenceResolution(Vector2 resolution) { _reference = resolution; }
  /// 0 scales by width, 1 by height, between blends them (0.5 by default).
  void SetMatchWidthOrHeight(float match) { _match = match; }
  /// Screen pixels per reference unit.
  float ScaleFactor() const;
  /// The whole screen, at the canvas's scale.
  UiPlacement RootPlacement() const;

  /// Applies layout groups and scroll limits below the canvas (drawing and hit tests do this).
  void RefreshLayout();
  /// The active graphics below the canvas in drawing order (later ones are on top).
  void CollectElements(std::vector<CanvasElement>& out);

  int OverlayOrder() const override { return _sortOrder; }
  void DrawOverlay(UiPainter& painter, int screenWidth, int screenHeight) override;

 protected:
  void Awake() override;
  void JoinSystems() override;
  void LeaveSystems() override;
  /// Layout settles every frame, so game code reads sizes and scroll limits that are current.
  void LateUpdate() override { RefreshLayout(); }

 private:
  /// An active object below the canvas (nested canvases and what is below them left out).
  struct Node {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;  // its enabled group, if any
    bool clips = false;            // an enabled scroll view or mask clips what is below
    int parent = -1;               // the node of its parent; -1 for the canvas itself
    int end = 0;                   // one past the last node below it
    int firstGraphic = 0;          // its enabled graphics, in _graphics
    int graphicCount = 0;
  };
  /// What the layout pass does, in order: a layout group lays out its children before they lay
  /// out theirs; a scroll view is limited after its content has its final size.
  struct LayoutStep {
    Component* component = nullptr;
    bool isScroll = false;
  };
  struct WalkState {
    float alpha = 1;
    bool blocks = true;
    ScreenRect clip;
  };

  void Rebuild();
  void AddNodes(GameObject& object, int parent, bool root);
  void AddLayoutSteps(GameObject& object);
  /// Lays out, then works out where every node is (into _placements).
  void Prepare();
  template <class Visit, class EnterClip, class LeaveClip>
  void WalkNodes(Visit&& visit, EnterClip&& enterClip, LeaveClip&& leaveClip);

  int _sortOrder = 0;
  Vector2 _reference{1080, 1920};
  float _match = 0.5f;
  bool _registered = false;
  std::uint64_t _builtVersion = ~std::uint64_t{0};
  std::vector<Node> _nodes;
  std::vector<Graphic*> _graphics;
  std::vector<LayoutStep> _layout;
  std::vector<UiPlacement> _placements;
  std::vector<WalkState> _states;
  std::vector<int> _open;  // nodes whose subtree the walk is in
};

}  // namespace engine
