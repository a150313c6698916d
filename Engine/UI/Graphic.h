#pragma once
/// Base of the visible interface elements: a colour, whether it catches the pointer, and how it
/// draws itself into its rectangle.
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

class UiPainter;

/// Something a canvas draws; the event system hits it when RaycastTarget() is on.
class Graphic : public Component {
 public:
  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool on) { _raycastTarget = on; }
  /// A multiplier that controls (buttons) lay over the colour for their pressed or disabled look.
  const Color& Tint() const { return _tint; }
  void SetTint(const Color& tint) { _tint = tint; }
  /// The colour as drawn: colour x tint, with the alpha of enclosing groups.
  Color DrawColor(float alpha) const;
  Color DrawColor(const Color& base, float alpha) const;

  /// Draws into `placement.rect`; `alpha` is the product of the enclosing groups' alphas.
  virtual void Draw(UiPainter& painter, const UiPlacement& placement, float alpha) = 0;

 protected:
  explicit Graphic(Color color = Color::White()) : _color(color) {}

 private:
  Color _color;
  Color _tint = Color::White();
  bool _raycastTarget = true;
};

/// Whether every enabled CanvasGroup from `component`'s object up allows interaction.
bool GroupsAllowInteraction(const Component& component);

/// Fades and blocks a whole subtree at once (panels that fade in, screens behind a dialog).
class CanvasGroup : public Component {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha; }
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool on) { _interactable = on; }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

}  // namespace engine
