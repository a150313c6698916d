#pragma once
/// The root of an interface drawn in screen space over the 3D view, scaled from the 1080 x 1920
/// reference resolution to the window (blending width and height matching).
#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Render/Overlay.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

class Graphic;

/// One element of a canvas as the event system sees it, in drawing order.
struct CanvasElement {
  Graphic* graphic = nullptr;
  UiPlacement placement;
  /// The visible part of the screen for this element (clipped by scroll views above it).
  ScreenRect clip;
  bool blocksRaycasts = true;
};

/// A screen-space canvas; its children with RectTransforms are its elements.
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
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// Layout settles every frame, so game code reads sizes and scroll limits that are current.
  void LateUpdate() override { RefreshLayout(); }

 private:
  int _sortOrder = 0;
  Vector2 _reference{1080, 1920};
  float _match = 0.5f;
  bool _registered = false;
};

}  // namespace engine
