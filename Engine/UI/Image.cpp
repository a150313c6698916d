/*
 * Draws a shape in layers: shadow first, then either the texture or a filled shape, with sizes
 * turned from reference units to pixels by the placement's scale.
 */
#include "Engine/UI/Image.h"

#include <algorithm>

#include "Engine/Render/UiPainter.h"

namespace engine {

void Image::SetShadow(bool on, float offset, float blur, Color color) {
  _shadow = on;
  _shadowOffset = offset;
  _shadowBlur = blur;
  _shadowColor = color;
}

void Image::SetGradientBottom(const Color& bottom) {
  _gradient = true;
  _bottom = bottom;
}

void Image::SetFillAmount(float amount) {
  _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::MakePanel(Color color, float radius) {
  SetColor(color);
  _cornerRadius = radius;
  SetShadow(true, 12, 36);
}

void Image::Draw(UiPainter& painter, const UiPlacement& placement, float alpha) {
  ScreenRect rect = placement.rect;
  const float k = placement.scale;
  if (rect.width <= 0 || rect.height <= 0 || alpha <= 0) return;
  // Runs before the rectangle is narrowed, so a bar's shadow keeps the full width even at fill 0.
  if (_shadow) {
    Color shadow = _shadowColor;
    shadow.a *= alpha * Tint().a;
    painter.Shadow(rect.Offset(0, -_shadowOffset * k), _cornerRadius * k, _shadowBlur * k, shadow);
  }
  // With width 200, radius 20 and scale 1, a fill of 0.1 gives max(20, min(200, 40)) = 40 pixels.
  if (_fillAmount < 1) {
    if (_fillAmount <= 0) return;
    // A bar keeps its rounded ends: the fill never gets narrower than its own height.
    rect.width = std::max(rect.width * _fillAmount, std::min(rect.width, 2 * _cornerRadius * k));
  }
  const Color top = DrawColor(alpha);
  // A texture takes only the top colour; gradient and outline are not applied to it.
  if (_texture) {
    painter.Picture(rect, _texture, top, _cornerRadius * k, _uv);
    return;
  }
  const Color bottom = _gradient ? DrawColor(_bottom, alpha) : top;
  painter.Fill(rect, ShapeStyle{top, bottom, _cornerRadius * k, 0.75f, _outline * k});
}

}  // namespace engine
